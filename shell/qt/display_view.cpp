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
  // Stretching ourselves and then copying is cheaper than letting the
  // painter scale (see bench/present_bench.cpp).
  if (stretched_.size() != size()) stretched_ = QImage(size(), QImage::Format_RGB32);
  stretcher_.Stretch(display_, stretched_);
  QPainter painter(this);
  painter.drawImage(0, 0, stretched_);
}

}  // namespace shell::qt
