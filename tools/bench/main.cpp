// Measures the game against its budgets: bench [--screenshots FOLDER] [PREFIX...]

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "Bench.h"
#include "engine/Engine.h"

using namespace engine;

namespace bench {
namespace {

auto& Cases() {
  static std::map<std::string, std::function<void(Report&)>> cases;
  return cases;
}

void PrintFigure(const std::string& what, double measured, const std::string& unit) {
  std::printf("  %-34s %9.2f %-6s", what.c_str(), measured, unit.c_str());
}

/// Over the last minute; other programs' load makes every figure worse.
double Load() {
  double load = 0;
  return getloadavg(&load, 1) == 1 ? load : 0;
}

void PrintLoad() { std::printf("Load %.1f on %u cores\n", Load(), std::thread::hardware_concurrency()); }

/// False when the case fails or misses a budget.
bool RunHere(const std::string& name, const std::string& screenshots) {
  Report report;
  if (!screenshots.empty()) report.screenshot = Str(screenshots, "/", name, ".png");
  Guard("", [&] { Cases().at(name)(report); });
  const auto faults = Faults::Take();
  for (const std::string& fault : faults) std::printf("  FAILED: %s\n", fault.c_str());
  return faults.empty() && report.missed == 0;
}

/// Each case has a process of its own, so that none is measured with what an earlier one left in memory.
bool Run(const std::string& name, const std::string& screenshots) {
  std::printf("%s (load %.1f)\n", name.c_str(), Load());
  std::fflush(stdout);
  const pid_t child = fork();
  if (child < 0) {
    std::printf("  FAILED: no process for it: %s\n", std::strerror(errno));
    return false;
  }
  if (child == 0) {
    const bool isMet = RunHere(name, screenshots);
    std::fflush(stdout);
    std::_Exit(isMet ? 0 : 1);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
  if (WIFSIGNALED(status)) std::printf("  FAILED: ended by signal %d\n", WTERMSIG(status));
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

void Report::AtMost(const std::string& what, double measured, double most, const std::string& unit) {
  const bool isMet = measured <= most;
  missed += isMet ? 0 : 1;
  PrintFigure(what, measured, unit);
  std::printf(" budget %-7g %s\n", most, isMet ? "met" : "MISSED");
}

void Report::Note(const std::string& what, double measured, const std::string& unit) {
  PrintFigure(what, measured, unit);
  std::printf("\n");
}

void Timings::Measure(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  milliseconds.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

double Timings::Percentile(double share) const {
  auto sorted = milliseconds;
  std::ranges::sort(sorted);
  return sorted[std::max(0, CeilToInt(share * sorted.Count()) - 1)];
}

bool Register(std::string name, std::function<void(Report&)> run) {
  return Cases().emplace(std::move(name), std::move(run)).second;
}

}  // namespace bench

int main(int argc, char** argv) {
  // A long run is followed line by line, also through a pipe or into a file.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  List<std::string> prefixes(argv + 1, argv + argc);
  std::string screenshots;
  if (prefixes.Count() >= 2 && prefixes[0] == "--screenshots") {
    screenshots = prefixes[1];
    prefixes.erase(prefixes.begin(), prefixes.begin() + 2);
  }
  if (prefixes.empty()) prefixes.emplace_back();

  bench::PrintLoad();
  int ran = 0, failed = 0;
  for (const auto& [name, run] : bench::Cases()) {
    if (std::ranges::none_of(prefixes, [&name](const std::string& prefix) { return name.starts_with(prefix); }))
      continue;
    ++ran;
    failed += bench::Run(name, screenshots) ? 0 : 1;
  }
  if (ran > 0) return failed > 0 ? 1 : 0;
  // "bench --help", or a prefix that names nothing, lists the cases.
  std::fputs("usage: bench [--screenshots FOLDER] [PREFIX...]\nNo case has such a name. The cases:\n", stderr);
  for (const auto& [name, run] : bench::Cases()) std::fprintf(stderr, "  %s\n", name.c_str());
  return 2;
}
