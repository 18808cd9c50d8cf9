#pragma once
// Image1: shows the 160x160 display stretched over its whole rectangle,
// width and height independently, each output pixel taken from one display
// pixel (no smoothing).
#include <QWidget>

#include "shell/core/surface.h"
#include "shell/qt/stretch.h"

namespace shell::qt {

class DisplayView final : public QWidget {
  Q_OBJECT
 public:
  DisplayView(const Surface& display, QWidget* parent = nullptr);
  // Shows the display now.
  void Present() { repaint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Surface& display_;
  Stretcher stretcher_;
  QImage fallback_;  // only where the window's own image cannot be written
};

}  // namespace shell::qt
