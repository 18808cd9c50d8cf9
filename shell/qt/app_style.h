#pragma once
// The games' style: the desktop's own, except for the menu bar's overflow
// button. Qt reads that button's icon from a picture file when the menu bar
// is made, and reading a picture first asks every image format plugin whether
// it knows the file: at start-up that loads them all, before the first frame
// (here Qt's own three and libjpeg, about 1 ms; a desktop with more image
// plugins installed loads more). The same double chevron is drawn here.
#include <QProxyStyle>

namespace shell::qt {

class AppStyle final : public QProxyStyle {
 public:
  // Takes base over, as QProxyStyle does: AppStyle(QApplication::style()).
  explicit AppStyle(QStyle* base) : QProxyStyle(base) {}

  QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override;
};

}  // namespace shell::qt
