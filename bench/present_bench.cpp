// Present: the display stretched over the window, against two references
// measured in the same run at the same size: a QPainter drawImage of the
// 160x160 image scaled into a target of the window's size, and one memset of
// the window's pixels (the least any present can cost).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <cstring>

#include "ratio_reporter.h"
#include "shell/core/surface.h"
#include "shell/qt/display_view.h"
#include "shell/qt/stretch.h"

namespace {

shell::Surface BusyDisplay() {
  shell::Surface display(160, 160);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) display.Set(x, y, std::uint32_t((x * 37 + y * 11) * 2654435761u) & 0xFFFFFF);
  return display;
}

void Reference_QPainterDrawImage(benchmark::State& state) {
  const int side = int(state.range(0));
  shell::Surface display = BusyDisplay();
  const QImage source(reinterpret_cast<const uchar*>(display.pixels()), 160, 160, 160 * 4, QImage::Format_RGB32);
  QImage target(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter painter(&target);
    painter.drawImage(QRect(0, 0, side, side), source);
    benchmark::DoNotOptimize(target.constBits());
  }
}

void Reference_Memset(benchmark::State& state) {
  const int side = int(state.range(0));
  QImage target(side, side, QImage::Format_RGB32);
  int value = 0;
  for (auto _ : state) {
    std::memset(target.bits(), value++ & 0xFF, std::size_t(target.sizeInBytes()));
    benchmark::ClobberMemory();
  }
}

// The game's own path: Image1 in a window with a menu bar, repainted as a
// tick does, writing into the window's backing store (offscreen platform, so
// no X server's copy is counted by either side).
void Ours_PresentInWindow(benchmark::State& state) {
  const int side = int(state.range(0));
  shell::Surface display = BusyDisplay();
  QMainWindow window;
  window.menuBar()->addMenu("&Menu");
  auto* view = new shell::qt::DisplayView(display, &window);
  window.setCentralWidget(view);
  window.resize(side, side + window.menuBar()->sizeHint().height());
  window.show();
  QApplication::processEvents();
  if (view->size() != QSize(side, side)) {
    state.SkipWithError("the window did not take the size asked for");
    return;
  }
  for (auto _ : state) {
    view->Present();
    benchmark::ClobberMemory();
  }
}

// The stretch alone, into a window-sized part of a larger image.
void Ours_StretchOnly(benchmark::State& state) {
  const int side = int(state.range(0));
  shell::Surface display = BusyDisplay();
  shell::qt::Stretcher stretcher;
  QImage target(side, side + 20, QImage::Format_RGB32);
  uchar* origin = target.bits() + 20 * target.bytesPerLine();
  for (auto _ : state) {
    stretcher.Stretch(display, {origin, target.bytesPerLine(), QSize(side, side)}, QRect(0, 0, side, side));
    benchmark::DoNotOptimize(target.constBits());
    benchmark::ClobberMemory();
  }
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // One size at a time, so the references and ours run close together on
  // a machine whose speed drifts.
  for (int side : {480, 1280}) {
    benchmark::RegisterBenchmark("Reference_QPainterDrawImage", Reference_QPainterDrawImage)->Arg(side);
    benchmark::RegisterBenchmark("Reference_Memset", Reference_Memset)->Arg(side);
    benchmark::RegisterBenchmark("Ours_PresentInWindow", Ours_PresentInWindow)->Arg(side);
    benchmark::RegisterBenchmark("Ours_StretchOnly", Ours_StretchOnly)->Arg(side);
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
