// The start of the game, its lobby and the first opening of every window, all drawn.

#include "Bench.h"
#include "drive/Driver.h"

using namespace engine;

namespace {

constexpr double kStartBudget = 500, kFrameBudget = 16, kOpeningBudget = 50;
constexpr int kPages = 5;

// Drawing is switched on last, so the wait for the scene goes undrawn, and five frames then run
// before the caller measures anything.
void EnterLobby(drive::Driver& driver) {
  driver.Do("until scene LevelScene 20");
  driver.Do("preset veteran");
  driver.Do("render on");
  driver.Do("frames 5");
}

void MeasureStart(bench::Report& report) {
  // Held outside the timed work, so that making the driver counts towards the start but taking it
  // down does not.
  std::optional<drive::Driver> driver;
  bench::Timings start;
  start.Measure([&driver] {
    driver.emplace();
    driver->Do("render on");
    driver->RunFrames();
  });
  report.AtMost("start to first frame", start.Percentile(1), kStartBudget, "ms");
}

void MeasureLobby(bench::Report& report) {
  drive::Driver driver;
  EnterLobby(driver);
  driver.Do("stats");
  for (int page = 0; page < kPages; ++page) {
    driver.Do(Str("tap MainBtn.OnClickBtn ", page));
    driver.Do("wait 4");
  }
  const Json stats = driver.Do("stats");
  report.Note("drawn frame over the five pages, mean", stats["frameMs"]["mean"].AsDouble(), "ms");
  report.AtMost("drawn frame, 99 %", stats["frameMs"]["p99"].AsDouble(), kFrameBudget, "ms");
}

// Each window opens in a lobby of its own, so that it finds nothing of another's already loaded.
void MeasureOpenings(bench::Report& report) {
  // This driver is a temporary and is gone by the end of the statement, before the first lobby is
  // made.
  const Json windows = drive::Driver().Do("window-classes");
  bench::Timings all;
  std::pair<double, std::string> slowest;
  for (const Json& window : windows.Items()) {
    drive::Driver driver;
    EnterLobby(driver);
    bench::Timings own;
    // One opening goes into both timings: `own` holds this single sample, so its highest is the
    // opening itself, while `all` gathers every window for the median and the longest.
    all.Measure([&] {
      own.Measure([&] {
        driver.Do("show " + window.AsString());
        driver.RunFrames();
      });
    });
    if (own.Percentile(1) > kOpeningBudget) report.Note(window.AsString(), own.Percentile(1), "ms");
    // Pairs compare by time first, and by name only when the times are equal.
    slowest = std::max(slowest, {own.Percentile(1), window.AsString()});
  }
  report.Note("first opening of a window, median", all.Percentile(0.5), "ms");
  report.Note("the longest is " + slowest.second, slowest.first, "ms");
  report.AtMost("first opening of a window, longest", all.Percentile(1), kOpeningBudget, "ms");
}

BENCH_CASE("start", MeasureStart);
BENCH_CASE("lobby-drawn", MeasureLobby);
BENCH_CASE("window-openings", MeasureOpenings);

}  // namespace
