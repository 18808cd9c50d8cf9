// The idle reference: a bare Qt window repainting a 160x160 image stretched
// to 320x320 every interval, doing nothing else. With --menu-bar it carries
// the games' menu bar too (the same menus and items, none of them wired), so
// tools/start-cost can tell the menu bar's start-up cost from the games' own.
// usage: bare-window INTERVAL_MS [--menu-bar]
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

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

void AddGameMenus(QMenuBar* bar) {
  QMenu* game = bar->addMenu("&Menu");
  game->addAction("Reset", QKeySequence(Qt::Key_F1));
  game->addAction("Sound", QKeySequence(Qt::CTRL | Qt::Key_S))->setCheckable(true);
  game->addAction("Suicide", QKeySequence(Qt::Key_F5));
  game->addSeparator();
  game->addAction("E&xit");
  QMenu* wait = bar->addMenu("&Wait");
  for (const char* item : {"Very fast", "Normal", "Very Slow"}) wait->addAction(item)->setCheckable(true);
  QMenu* screen = bar->addMenu("&Screen");
  for (const char* item : {"160X160", "320X320", "480X480"}) screen->addAction(item);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const bool withMenuBar = argc > 2 && std::strcmp(argv[2], "--menu-bar") == 0;
  QMainWindow framed;
  auto* bare = new Bare;
  QWidget* window = bare;
  if (withMenuBar) {
    framed.setCentralWidget(bare);
    AddGameMenus(framed.menuBar());
    window = &framed;
  }
  window->setWindowTitle("Bare");
  window->resize(320, 320 + (withMenuBar ? framed.menuBar()->sizeHint().height() : 0));
  window->show();
  QTimer timer;
  timer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer, &QTimer::timeout, bare, [bare] { bare->repaint(); });
  timer.start(argc > 1 ? std::atoi(argv[1]) : 32);
  return app.exec();
}
