#pragma once
// Prints each benchmark's time as a ratio to every reference measured in the
// same run (the benchmarks named "Reference..." with the same argument, or
// those without an argument), because absolute times drift between machines.
// The times are CPU times: on a shared machine the wall clock also counts
// whatever else ran meanwhile.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
      const std::string name = run.benchmark_name();
      const double perItem = run.GetAdjustedCPUTime() / PerIteration(run);
      results_.push_back({name, perItem});
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%-48s %14s  %s\n", "per item", "CPU ns", "ratio to each reference");
    for (const Result& result : results_) {
      std::string ratios;
      if (!IsReference(result.name)) {
        for (const Result* reference : ReferencesFor(result.name)) {
          if (!ratios.empty()) ratios += "  ";
          ratios += Format(result.time / reference->time) + " " + Family(reference->name).substr(kPrefix.size());
        }
      }
      std::printf("%-48s %14.1f  %s\n", result.name.c_str(), result.time, ratios.empty() ? "-" : ratios.c_str());
    }
  }

 private:
  struct Result {
    std::string name;
    double time;
  };
  inline static const std::string kPrefix = "Reference_";

  static double PerIteration(const Run& run) {
    auto items = run.counters.find("ticks_per_iteration");
    return items == run.counters.end() ? 1.0 : double(items->second);
  }
  static bool IsReference(const std::string& name) { return name.rfind(kPrefix, 0) == 0; }
  static std::string Argument(const std::string& name) {
    std::size_t slash = name.find('/');
    return slash == std::string::npos ? "" : name.substr(slash);
  }
  static std::string Family(const std::string& name) { return name.substr(0, name.find('/')); }
  std::vector<const Result*> ReferencesFor(const std::string& name) const {
    std::vector<const Result*> same, plain;
    for (const Result& other : results_) {
      if (!IsReference(other.name)) continue;
      if (Argument(other.name) == Argument(name)) same.push_back(&other);
      if (Argument(other.name).empty()) plain.push_back(&other);
    }
    return same.empty() ? plain : same;
  }
  static std::string Format(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2fx", ratio);
    return text;
  }

  std::vector<Result> results_;
};
