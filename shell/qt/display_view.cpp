#include "shell/qt/display_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace shell::qt {
namespace {

// The image a paint event draws into, when the stretch may write it
// directly: 32-bit pixels that the widget's pixels map to one to one, and
// memory of its own (writing a shared image would detach a copy).
QImage* WritableImage(QPaintDevice* device) {
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      break;
    default:
      return nullptr;
  }
  if (image->devicePixelRatio() != 1.0 || !image->isDetached()) return nullptr;
  return image;
}

}  // namespace

DisplayView::DisplayView(const Surface& display, QWidget* parent) : QWidget(parent), display_(display) {
  // The picture covers every pixel, so Qt need not clear first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
}

void DisplayView::paintEvent(QPaintEvent* event) {
  // In a repaint Qt points the widget at the window's backing store (an
  // image under the xcb and offscreen platforms): stretching straight into
  // it writes each window pixel once, with no image of our own to copy.
  // A shared painter (render() through a painter) may carry a transform,
  // so it gets the painter's path below.
  QPoint offset;  // the widget's top left in the device, negated
  QImage* image = sharedPainter() ? nullptr : WritableImage(redirected(&offset));
  const QPoint topLeft = -offset;
  if (image && topLeft.x() >= 0 && topLeft.y() >= 0) {
    const QRect part = event->rect() & rect() & image->rect().translated(offset);
    uchar* origin = image->bits() + topLeft.y() * image->bytesPerLine() + std::ptrdiff_t(topLeft.x()) * 4;
    stretcher_.Stretch(display_, {origin, image->bytesPerLine(), size()}, part);
    return;
  }
  // Anywhere else (grab() into a pixmap, a scaled screen): stretch into an
  // image of our own, made on first need, and copy it unscaled.
  if (fallback_.size() != size()) fallback_ = QImage(size(), QImage::Format_RGB32);
  stretcher_.Stretch(display_, fallback_);
  QPainter painter(this);
  painter.drawImage(0, 0, fallback_);
}

}  // namespace shell::qt
