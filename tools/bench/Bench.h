#pragma once

#include <functional>
#include <string>

#include "engine/core/Global.h"
#include "engine/core/List.h"

namespace bench {

/// What a case tells its figures to.
class Report {
 public:
  /// A figure that must not exceed `most`.
  void AtMost(const std::string& what, double measured, double most, const std::string& unit);
  /// A figure without a budget.
  void Note(const std::string& what, double measured, const std::string& unit);

  /// Where a case may leave a picture named after itself; empty when none is wanted.
  std::string screenshot;
  int missed = 0;
};

/// The times that something took, in milliseconds.
class Timings {
 public:
  void Measure(const std::function<void()>& work);
  /// 0.5 gives the median and 1 the longest.
  double Percentile(double share) const;

 private:
  engine::List<double> milliseconds;
};

bool Register(std::string name, std::function<void(Report&)> run);

}  // namespace bench

/// In any .cpp file of this folder: `run` takes a `Report&`, and starts an engine of its own.
#define BENCH_CASE(name, ...) ENGINE_AT_STARTUP(::bench::Register(name, __VA_ARGS__))
