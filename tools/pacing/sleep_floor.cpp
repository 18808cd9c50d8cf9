// The machine's own floor for tick pacing: a plain loop that sleeps to
// absolute deadlines and writes, for each one, the time it woke and the
// deadline it was due at (ns), as the games' --tick-log does.
// usage: sleep-floor INTERVAL_MS SECONDS OUT
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: sleep-floor INTERVAL_MS SECONDS OUT\n");
    return 2;
  }
  const long long interval = std::atoll(argv[1]) * 1000000LL;
  const long long count = std::atoll(argv[2]) * 1000000000LL / interval;
  if (interval <= 0 || count <= 0) return 2;
  std::vector<long long> woke, due;
  woke.reserve(std::size_t(count));
  due.reserve(std::size_t(count));
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  long long deadline = now.tv_sec * 1000000000LL + now.tv_nsec;
  for (long long i = 0; i < count; ++i) {
    deadline += interval;
    timespec at{time_t(deadline / 1000000000LL), long(deadline % 1000000000LL)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {
    }
    clock_gettime(CLOCK_MONOTONIC, &now);
    woke.push_back(now.tv_sec * 1000000000LL + now.tv_nsec);
    due.push_back(deadline);
  }
  FILE* out = std::fopen(argv[3], "w");
  if (!out) return 1;
  for (std::size_t i = 0; i < woke.size(); ++i) std::fprintf(out, "%lld %lld\n", woke[i], due[i]);
  return std::fclose(out) == 0 ? 0 : 1;
}
