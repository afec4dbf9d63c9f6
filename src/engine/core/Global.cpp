#include "engine/core/Global.h"

#include <vector>

namespace engine {
namespace {

using Steps = std::vector<std::function<void()>>;

Steps& StepsOfThisRun() {
  static Steps steps;
  return steps;
}

Steps& StepsOfEveryRun() {
  static Steps steps;
  return steps;
}

// A step may touch a global that is already gone, and so add a step.
void DrainStepsOfThisRun() {
  for (auto& steps = StepsOfThisRun(); !steps.empty();) {
    const auto step = std::move(steps.back());
    steps.pop_back();
    step();
  }
}

}  // namespace

void AtShutdown(std::function<void()> step) { StepsOfThisRun().push_back(std::move(step)); }

void AtEveryShutdown(std::function<void()> step) { StepsOfEveryRun().push_back(std::move(step)); }

void RunShutdownSteps() {
  DrainStepsOfThisRun();
  for (const auto& step : StepsOfEveryRun()) step();
  DrainStepsOfThisRun();
}

}  // namespace engine
