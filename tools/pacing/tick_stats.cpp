// Interval and lateness statistics of a tick log: one tick a line, the time
// it ran and the deadline it was due at (monotonic ns).
// usage: tick-stats LABEL INTERVAL_MS FILE
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {

double Percentile(std::vector<double> values, double p) {
  std::sort(values.begin(), values.end());
  std::size_t at = std::min(values.size() - 1, std::size_t(p * double(values.size() - 1) + 0.5));
  return values[at];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: tick-stats LABEL INTERVAL_MS FILE\n");
    return 2;
  }
  const double interval = std::atof(argv[2]);
  std::ifstream in(argv[3]);
  std::vector<long long> times, due;
  for (long long t, d; in >> t >> d;) {
    times.push_back(t);
    due.push_back(d);
  }
  if (times.size() < 3 || interval <= 0) {
    std::printf("%-6s too few ticks\n", argv[1]);
    return 1;
  }
  std::vector<double> gaps, late;
  for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(double(times[i] - times[i - 1]) / 1e6);
  for (std::size_t i = 0; i < times.size(); ++i) late.push_back(double(times[i] - due[i]) / 1e6);
  const double mean = double(times.back() - times.front()) / 1e6 / double(gaps.size());
  std::printf(
      "%-6s ticks %5zu  mean %8.3f ms (%+.2f%%)  p50 %7.3f  p95 %7.3f  p99 %7.3f   lateness p50 %6.3f  p95 %6.3f ms\n",
      argv[1], times.size(), mean, (mean / interval - 1) * 100, Percentile(gaps, 0.5), Percentile(gaps, 0.95),
      Percentile(gaps, 0.99), Percentile(late, 0.5), Percentile(late, 0.95));
  return 0;
}
