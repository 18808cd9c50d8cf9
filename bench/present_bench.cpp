// Present: the display stretched to the window, against a plain QPainter
// drawImage of the same 160x160 image into a target of that size.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "ratio_reporter.h"
#include "shell/core/surface.h"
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

void Ours_StretchThenBlit(benchmark::State& state) {
  const int side = int(state.range(0));
  shell::Surface display = BusyDisplay();
  shell::qt::Stretcher stretcher;
  QImage stretched(side, side, QImage::Format_RGB32);
  QImage target(side, side, QImage::Format_RGB32);
  for (auto _ : state) {
    stretcher.Stretch(display, stretched);
    QPainter painter(&target);
    painter.drawImage(0, 0, stretched);
    benchmark::DoNotOptimize(target.constBits());
  }
}

BENCHMARK(Reference_QPainterDrawImage)->Arg(480)->Arg(1280);
BENCHMARK(Ours_StretchThenBlit)->Arg(480)->Arg(1280);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}
