/*
 * Draws the menu bar's overflow icon instead of loading it. standardIcon sends every other request
 * to the base style. For the overflow button it takes the palette and direction from the option,
 * else the widget, else the application, and fills the icon with 16- and 32-pixel chevrons.
 */
#include "shell/qt/app_style.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStyleOption>
#include <QWidget>

namespace shell::qt {
namespace {

// ">>" in ink on a clear square; "<<" for a right-to-left menu bar.
QPixmap Chevrons(int size, const QColor& ink, bool leftward) {
  QPixmap picture(size, size);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  // The transform maps x to size - x, so the same path comes out mirrored as "<<".
  if (leftward) painter.setTransform(QTransform(-1, 0, 0, 1, size, 0));
  painter.setPen(QPen(ink, size / 16.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const double unit = size / 16.0;
  QPainterPath path;
  // With size 16 the unit is 1: the first chevron runs from (4,4) to (7.5,8) to (4,12), and the
  // second lies 4.5 further right.
  for (double x : {4.0, 8.5}) {
    path.moveTo(x * unit, 4 * unit);
    path.lineTo((x + 3.5) * unit, 8 * unit);
    path.lineTo(x * unit, 12 * unit);
  }
  painter.drawPath(path);
  return picture;
}

}  // namespace

QIcon AppStyle::standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const {
  if (which != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(which, option, widget);
  const QPalette palette = option ? option->palette : widget ? widget->palette() : QGuiApplication::palette();
  const Qt::LayoutDirection direction = option   ? option->direction
                                        : widget ? widget->layoutDirection()
                                                 : QGuiApplication::layoutDirection();
  QIcon icon;
  for (int size : {16, 32})
    icon.addPixmap(Chevrons(size, palette.color(QPalette::WindowText), direction == Qt::RightToLeft));
  return icon;
}

}  // namespace shell::qt
