/*
 * Runs callbacks after a delay, counting in the timers phase of each frame. The static calls share
 * one service, which hooks its step into that phase when it is constructed. Ids only grow, so the
 * ordered map is walked from the oldest timer to the newest.
 */
#include "engine/core/Timers.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

/// Keeps sixty sixtieths from falling short of a second.
constexpr double kSlack = 1e-6;

struct Timer {
  float interval;
  Action callback;
  TimeKind kind;
  bool repeats;
  double elapsed = 0;
};

struct TimerService {
  TimerService() {
    AtPhase(Phase::Timers, [this] { Step(); });
  }

  TimerId Add(Timer timer) {
    timers.emplace(++lastId, std::move(timer));
    return lastId;
  }

  // Timers added by a callback start with the next frame.
  void Step() {
    const TimerId newest = lastId;
    for (auto next = timers.begin(); next != timers.end() && next->first <= newest;) {
      const TimerId id = next->first;
      StepOne(id, next->second);
      // The callback may have erased this timer or others, so the walk finds its place again by id
      // instead of advancing an iterator that may no longer be valid.
      next = timers.upper_bound(id);
    }
  }

  void StepOne(TimerId id, Timer& timer) {
    timer.elapsed += timer.kind == TimeKind::Scaled ? Time::Delta() : Time::UnscaledDelta();
    if (timer.elapsed + kSlack < timer.interval) return;
    timer.elapsed = 0;
    // Copied because the erase below destroys `timer`, and a repeating callback may destroy its
    // own timer while it runs.
    const Action callback = timer.callback;
    if (!timer.repeats) timers.erase(id);
    Guard("Timer: ", callback);
  }

  std::map<TimerId, Timer> timers;
  TimerId lastId = 0;
};

}  // namespace

TimerId Timers::After(float seconds, Action callback, TimeKind kind) {
  return Global<TimerService>().Add({seconds, std::move(callback), kind, false});
}

TimerId Timers::Every(float seconds, Action callback, TimeKind kind) {
  return Global<TimerService>().Add({seconds, std::move(callback), kind, true});
}

bool Timers::Exists(TimerId id) { return Global<TimerService>().timers.contains(id); }
void Timers::Destroy(TimerId id) { Global<TimerService>().timers.erase(id); }
void Timers::DestroyAll() { Global<TimerService>().timers.clear(); }

}  // namespace engine
