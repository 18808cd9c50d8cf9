#include "shell/qt/display_view.h"

#include <QImage>
#include <QPainter>

namespace shell::qt {

DisplayView::DisplayView(const Surface& display, QWidget* parent) : QWidget(parent), display_(display) {
  // The picture covers every pixel, so Qt need not clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void DisplayView::paintEvent(QPaintEvent*) {
  // RGB32 ignores the unused top byte, so the surface is shown as it is.
  const QImage image(reinterpret_cast<const uchar*>(display_.pixels()), display_.width(), display_.height(),
                     display_.width() * 4, QImage::Format_RGB32);
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(rect(), image);
}

}  // namespace shell::qt
