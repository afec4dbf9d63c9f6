/*
 * Collects what frames cost and boils it down to a JSON report. Samples pile up through Add until
 * Take hands them out and starts over, while the node count and the resident memory are read at
 * the moment of the report.
 */
#include "drive/FrameStats.h"

#include <unistd.h>

#include <fstream>
#include <numeric>

namespace drive {
namespace {

Json Summary(List<float> samples) {
  // An empty list counts as a single 0, so that the division and the index below stay valid.
  if (samples.empty()) samples.push_back(0);
  std::ranges::sort(samples);
  const double mean = std::accumulate(samples.begin(), samples.end(), 0.0) / samples.Count();
  // For 150 samples the index is 149 - 1 = 148, the second largest.
  return Json::Object({{"mean", static_cast<float>(mean)}, {"p99", samples[CeilToInt(samples.Count() * 0.99) - 1]}});
}

float ResidentMegabytes() {
  long totalPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return static_cast<float>(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

void FrameStats::Add(float logicMilliseconds, float frameMilliseconds, int drawCalls) {
  logicMs.push_back(logicMilliseconds);
  frameMs.push_back(frameMilliseconds);
  mostDrawCalls = std::max(mostDrawCalls, drawCalls);
}

Json FrameStats::Take() {
  const FrameStats taken = std::exchange(*this, {});
  return Json::Object({{"frames", taken.logicMs.Count()},
                       {"logicMs", Summary(taken.logicMs)},
                       {"frameMs", Summary(taken.frameMs)},
                       {"drawCalls", taken.mostDrawCalls},
                       {"nodes", Scenes::NodeCount()},
                       {"rssMb", ResidentMegabytes()}});
}

}  // namespace drive
