#include "shell/qt/key_tracker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

namespace shell::qt {

Key KeyFromQt(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Up:
      return KeyUp;
    case Qt::Key_Right:
      return KeyRight;
    case Qt::Key_Down:
      return KeyDown;
    case Qt::Key_Left:
      return KeyLeft;
    case Qt::Key_Space:
      return KeySpace;
    case Qt::Key_Escape:
      return KeyEscape;
    case Qt::Key_F1:
      return KeyF1;
    case Qt::Key_Z:
      return KeyZ;
    case Qt::Key_X:
      return KeyX;
    case Qt::Key_E:
      return KeyE;
    default:
      return kKeyCount;
  }
}

// Keys typed into a dialog (a file name, Escape to cancel) or an open menu
// (the arrows to move in it, Escape to close it) are theirs, not the game's:
// the ticks go on behind them. A menu bar entered with Alt has the keyboard
// too, without a menu open yet.
bool KeysTakenElsewhere() {
  return QApplication::activeModalWidget() || QApplication::activePopupWidget() ||
         qobject_cast<QMenuBar*>(QApplication::focusWidget());
}

KeyTracker::KeyTracker(QObject* parent) : QObject(parent) { QCoreApplication::instance()->installEventFilter(this); }

bool KeyTracker::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    // A key bound as a menu shortcut (F1) arrives as ShortcutOverride, not
    // KeyPress; the same press is seen several times on its way through the
    // widgets, which a set of held keys absorbs.
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      Key k = KeyFromQt(key->key());
      if (k != kKeyCount && !key->isAutoRepeat()) {
        if (event->type() == QEvent::KeyRelease)
          held_ &= KeySet(~KeyBit(k));
        else if (!KeysTakenElsewhere())
          held_ |= KeyBit(k);
      }
      break;
    }
    // Keys released while another program has the focus are never seen.
    case QEvent::ApplicationDeactivate:
      held_ = 0;
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace shell::qt
