// The idle reference: a bare Qt window repainting a 160x160 image stretched
// to 320x320 every interval, doing nothing else.
// usage: bare-window INTERVAL_MS
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class Bare final : public QWidget {
 public:
  Bare() : image_(160, 160, QImage::Format_RGB32) { image_.fill(Qt::black); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.drawImage(rect(), image_);
  }

 private:
  QImage image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Bare window;
  window.setWindowTitle("Bare");
  window.resize(320, 320);
  window.show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, &window, [&] { window.repaint(); });
  timer.start(argc > 1 ? std::atoi(argv[1]) : 32);
  return app.exec();
}
