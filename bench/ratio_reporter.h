#pragma once
// Prints each benchmark's time as a ratio to the reference measured in the
// same run (the benchmark named "Reference..." with the same argument, or
// the only one), because absolute times drift between machines.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      const std::string name = run.benchmark_name();
      const double perItem = run.GetAdjustedRealTime() / PerIteration(run);
      results_.push_back({name, perItem});
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %14s %8s\n", "per item", "time (ns)", "ratio");
    for (const auto& [name, time] : results_) {
      const double* reference = ReferenceFor(name);
      std::printf("%-48s %14.1f %8s\n", name.c_str(), time, reference ? Format(time / *reference).c_str() : "-");
    }
  }

 private:
  static double PerIteration(const Run& run) {
    auto items = run.counters.find("ticks_per_iteration");
    return items == run.counters.end() ? 1.0 : double(items->second);
  }
  static std::string Argument(const std::string& name) {
    std::size_t slash = name.find('/');
    return slash == std::string::npos ? "" : name.substr(slash);
  }
  const double* ReferenceFor(const std::string& name) const {
    if (name.rfind("Reference", 0) == 0) return nullptr;
    const double* any = nullptr;
    int references = 0;
    for (const auto& [other, time] : results_) {
      if (other.rfind("Reference", 0) != 0) continue;
      ++references;
      any = &time;
      if (Argument(other) == Argument(name)) return &time;
    }
    return references == 1 ? any : nullptr;
  }
  static std::string Format(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ratio);
    return text;
  }

  std::vector<std::pair<std::string, double>> results_;
};
