#pragma once
// The program's own view of the ten keys: which are held right now, in any
// of its windows. The tick polls it; key events never drive the games.
#include <QObject>

#include "shell/core/input.h"

namespace shell::qt {

class KeyTracker final : public QObject {
  Q_OBJECT
 public:
  // Installs itself on the application, so both windows share it.
  explicit KeyTracker(QObject* parent = nullptr);
  KeySet held() const { return held_; }
  void ReleaseAll() { held_ = 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  KeySet held_ = 0;
};

// Whether a dialog, an open menu or the menu bar has the keyboard now.
bool KeysTakenElsewhere();

// kKeyCount for keys the games do not read.
Key KeyFromQt(int qtKey);

}  // namespace shell::qt
