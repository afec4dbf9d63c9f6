/*
 * Gives access to one shared frame clock and runs the steps registered for each phase. Steps run
 * in the order they were added and stay registered, so they run again whenever their phase does.
 */
#include "engine/core/Time.h"

#include <array>
#include <deque>

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

struct Phases {
  std::deque<Action>& StepsOf(Phase phase) { return steps.at(static_cast<std::size_t>(phase)); }

  std::array<std::deque<Action>, static_cast<std::size_t>(Phase::Count)> steps;
};

detail::FrameClock& Clock() { return Global<detail::FrameClock>(); }

}  // namespace

float Time::Now() { return static_cast<float>(Clock().now); }
float Time::Delta() { return Clock().delta; }
float Time::UnscaledNow() { return static_cast<float>(Clock().unscaledNow); }
float Time::UnscaledDelta() { return Clock().unscaledDelta; }
std::int64_t Time::FrameCount() { return Clock().frame; }
float Time::Scale() { return Clock().scale; }
// `Clamp` also turns NaN into 0.
void Time::SetScale(float scale) { Clock().scale = Clamp(scale, 0, 100); }
int Time::TargetFrameRate() { return Clock().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Clock().targetFrameRate = std::max(framesPerSecond, 1); }

void AtPhase(Phase phase, Action step) { Global<Phases>().StepsOf(phase).push_back(std::move(step)); }

void detail::RunPhase(Phase phase) {
  // By index, as a step may add another.
  auto& steps = Global<Phases>().StepsOf(phase);
  // The size is read again each time, so a step added to this phase now still runs in this pass.
  // Appending to a deque leaves its elements in place, so the running step stays valid.
  for (std::size_t index = 0; index < steps.size(); ++index) Guard("", steps[index]);
}

}  // namespace engine
