// Whole matches of the real game, played by the autopilot.

#include "Bench.h"
#include "drive/Driver.h"

using namespace engine;

namespace {

constexpr int kUnits = 200, kCrowdFactor = 10, kMatches = 50;
constexpr double kLogicBudget = 0.33, kCrowdBudget = 15, kFrameBudget = 33, kDrawCallBudget = 60;
constexpr double kMemoryBudget = 300, kGrowthBudget = 10;

/// Gives what the match's frames cost.
Json PlayMatch(drive::Driver& driver, const std::string& mode) {
  driver.Do("enter " + mode);
  driver.Do("autopilot on");
  driver.Do("stats");
  driver.Do("until battle over 185");
  for (const std::string& error : driver.TakeErrors()) Fail(error);
  return driver.Do("stats");
}

/// The mean frame of a match whose first wave has that many units, and whose later ones are in proportion.
double LogicMs(int factor) {
  drive::Driver driver;
  driver.Do(Str("cell ConfigLevel A1 SoldierNum ", kUnits * factor));
  driver.Do(Str("cell ConfigLevel A1 RandomSoldierNum ", 4 * factor, "|", 7 * factor));
  return PlayMatch(driver, "training")["logicMs"]["mean"].AsDouble();
}

void MeasureLogic(bench::Report& report) {
  const double usual = LogicMs(1);
  report.AtMost("logic of a frame, mean", usual, kLogicBudget, "ms");
  report.AtMost("with ten times the units", LogicMs(kCrowdFactor) / usual, kCrowdBudget, "times");
}

void MeasureDrawn(bench::Report& report, const std::string& mode) {
  drive::Driver driver;
  driver.Do("render on");
  const Json stats = PlayMatch(driver, mode);
  report.Note("drawn frame, mean", stats["frameMs"]["mean"].AsDouble(), "ms");
  report.AtMost("drawn frame, 99 %", stats["frameMs"]["p99"].AsDouble(), kFrameBudget, "ms");
  report.AtMost("draw calls", stats["drawCalls"].AsDouble(), kDrawCallBudget, "");
  if (!report.screenshot.empty()) driver.Do("shot " + report.screenshot);
}

void MeasureMemory(bench::Report& report) {
  drive::Driver driver;
  List<double> megabytes;
  for (int match = 0; match < kMatches; ++match) megabytes.push_back(PlayMatch(driver, "training")["rssMb"].AsDouble());
  report.AtMost("memory after fifty matches", megabytes.back(), kMemoryBudget, "MB");
  report.AtMost("growth since the tenth", megabytes.back() - megabytes[9], kGrowthBudget, "MB");
}

BENCH_CASE("match-logic", MeasureLogic);
BENCH_CASE("match-drawn", [](bench::Report& report) { MeasureDrawn(report, "training"); });
BENCH_CASE("match-drawn-melee", [](bench::Report& report) { MeasureDrawn(report, "melee"); });
BENCH_CASE("match-memory", MeasureMemory);

}  // namespace
