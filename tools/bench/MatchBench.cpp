// Whole matches of the real game, played by the autopilot.

#include "Bench.h"
#include "drive/Driver.h"
#include "game/battle/match/MatchSteps.h"

using namespace engine;

namespace {

constexpr int kUnits = 200, kCrowdFactor = 10, kMatches = 50;
constexpr float kOpeningSeconds = 30;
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

double MeanLogic(const Json& stats) { return stats["logicMs"]["mean"].AsDouble(); }

/// The mean frame of a match's opening with that many units. Whole matches differ too much in length to compare.
double OpeningMs(int units) {
  drive::Driver driver;
  driver.Do("cell ConfigLevel A1 SoldierNum 0");
  driver.Do("cell ConfigLevel A1 RandomSoldierNum 0|1");
  driver.Do("enter training");
  for (int unit = 0; unit < units; ++unit) {
    game::ScatterFreeUnit(game::CharacterProfession::ZuiHan, game::RandomArenaPoint());
  }
  driver.Do("autopilot on");
  driver.Do("stats");
  driver.RunSeconds(kOpeningSeconds);
  if (driver.Do("battle")["over"].AsBool()) Fail("The match ended within its opening");
  return MeanLogic(driver.Do("stats"));
}

void MeasureLogic(bench::Report& report) {
  const double usual = OpeningMs(kUnits), crowded = OpeningMs(kUnits * kCrowdFactor);
  drive::Driver driver;
  report.AtMost("frame of a whole match, mean", MeanLogic(PlayMatch(driver, "training")), kLogicBudget, "ms");
  report.AtMost("frame with 200 units, mean", usual, kLogicBudget, "ms");
  report.AtMost("with ten times the units", crowded / usual, kCrowdBudget, "times");
}

/// A match on the map of that ladder level.
void MeasureDrawn(bench::Report& report, const std::string& mode, int level = 1) {
  drive::Driver driver;
  if (level > 1) {
    driver.Do("until scene LevelScene 30");
    const std::string stars = driver.Do(Str("cell ConfigLevelG A", level, " Score")).AsString();
    driver.Do("set GameData GameStar int " + stars);
  }
  driver.Do("render on");
  const Json stats = PlayMatch(driver, mode);
  report.Note("drawn frame, mean", stats["frameMs"]["mean"].AsDouble(), "ms");
  report.AtMost("drawn frame, 99 %", stats["frameMs"]["p99"].AsDouble(), kFrameBudget, "ms");
  report.AtMost("draw calls", stats["drawCalls"].AsDouble(), kDrawCallBudget, "");
  // The fifty matches are not drawn, as that would take hours; this is what drawing adds.
  report.AtMost("memory at the end", stats["rssMb"].AsDouble(), kMemoryBudget, "MB");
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
// The later maps, each from the first level that fights on it.
BENCH_CASE("match-drawn-desert", [](bench::Report& report) { MeasureDrawn(report, "training", 11); });
BENCH_CASE("match-drawn-snowfield", [](bench::Report& report) { MeasureDrawn(report, "training", 21); });
BENCH_CASE("match-drawn-marsh", [](bench::Report& report) { MeasureDrawn(report, "training", 31); });
BENCH_CASE("match-drawn-melee", [](bench::Report& report) { MeasureDrawn(report, "melee"); });
BENCH_CASE("match-memory", MeasureMemory);

}  // namespace
