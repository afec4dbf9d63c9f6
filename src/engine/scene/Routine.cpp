/*
 * Runs coroutines for components, frame by frame. A run holds a stack of routines with the
 * innermost on top: awaiting a routine pushes it, and awaiting a wait suspends the whole run until
 * that wait is due. The scheduler starts a run at once, keeps it if it is still alive after its
 * first stretch, and checks it in the Routines and EndOfFrame phases.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Error.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Keeps thirty thirtieths from falling short of a second.
constexpr double kSlack = 1e-5;

double NowFor(Wait::Kind kind) {
  const auto& clock = Global<detail::FrameClock>();
  return kind == Wait::Kind::Unscaled ? clock.unscaledNow : clock.now;
}

}  // namespace

/// A started routine, with the routines that it is awaiting.
struct RoutineRun {
  RoutineRun(Component& component, bool outlastsHiding)
      : owner(component), epoch(component.routineEpoch), ignoresEpoch(outlastsHiding) {}

  // A change of the owner's routineEpoch ends the runs started before it, except those that ignore
  // it.
  bool IsAlive() const {
    return !isStopped && !stack.empty() && owner && (ignoresEpoch || owner->routineEpoch == epoch);
  }

  void Push(Routine routine) {
    // Needed before the first resume, since await_transform reaches the run through this pointer.
    routine.handle.promise().run = this;
    stack.push_back(std::move(routine));
  }

  void BeginWait(Wait next) {
    wait = std::move(next);
    wakeAt = NowFor(wait.kind) + wait.seconds - kSlack;
    waitFrame = Time::FrameCount();
    isWaiting = true;
  }

  bool IsDue(bool atEndOfFrame) const {
    // An EndOfFrame wait is due only in the EndOfFrame pass, even in the frame it began; the other
    // kinds are due only in the Routines pass, from the next frame on.
    if (atEndOfFrame || wait.kind == Wait::Kind::EndOfFrame) return atEndOfFrame && wait.kind == Wait::Kind::EndOfFrame;
    return Time::FrameCount() > waitFrame && NowFor(wait.kind) >= wakeAt && (!wait.condition || wait.condition());
  }

  void Resume() {
    // Goes on until a wait begins or the run ends. Awaiting a routine leaves isWaiting false, so
    // the inner one starts in this same call, and once it is done the outer one continues here
    // too.
    for (isWaiting = false; !isWaiting && IsAlive();) {
      const auto innermost = stack.back().handle;
      innermost.resume();
      if (!innermost.done()) continue;
      // Copied out first, as the pop destroys the promise. The error then leaves the run
      // altogether; the outer routines don't get to catch it.
      const auto error = innermost.promise().error;
      stack.pop_back();
      if (error) std::rethrow_exception(error);
    }
  }

  template <class Step>
  void RunGuarded(Step step) {
    try {
      step();
    } catch (const std::exception& error) {
      isStopped = true;
      const Component& component = *owner;
      Faults::Report("Routine of " + ComponentRegistry::NameOf(typeid(component)) + ": " + error.what());
    }
  }

  Ref<Component> owner;
  int epoch;
  bool ignoresEpoch;
  std::vector<Routine> stack;
  Wait wait;
  double wakeAt = 0;
  std::int64_t waitFrame = 0;
  bool isWaiting = false, isStopped = false;
};

namespace {

struct Scheduler {
  Scheduler() {
    AtPhase(Phase::Routines, [this] { Step(false); });
    AtPhase(Phase::EndOfFrame, [this] { Step(true); });
  }

  RoutineHandle Start(Component& owner, Routine routine, bool outlastsHiding) {
    const auto run = std::make_shared<RoutineRun>(owner, outlastsHiding);
    run->Push(std::move(routine));
    run->RunGuarded([&run] { run->Resume(); });
    if (run->IsAlive()) runs.push_back(run);
    return RoutineHandle(run);
  }

  // By index, as a routine may start others; those wait for the next pass.
  void Step(bool atEndOfFrame) {
    for (std::size_t index = 0, count = runs.size(); index < count; ++index) {
      RoutineRun& run = *runs[index];
      if (!run.IsAlive()) continue;
      run.RunGuarded([&] {
        if (run.IsDue(atEndOfFrame)) run.Resume();
      });
    }
    // Ended runs are freed here rather than in Stop, so a routine may stop itself while it is
    // running.
    if (atEndOfFrame) std::erase_if(runs, [](const auto& run) { return !run->IsAlive(); });
  }

  std::vector<std::shared_ptr<RoutineRun>> runs;
};

Routine Delayed(float seconds, Action action) {
  co_await Seconds(seconds);
  action();
}

// The waits are measured from the start, so that a countdown does not drift.
Routine Repeating(float delay, float interval, Action action) {
  // With a delay and an interval of 1, a call made at 1.02 is followed by a wait of 0.98. If that
  // next call comes only at 5.5, the one after is due at 5.5 rather than 3, so a long hitch skips
  // calls instead of causing a burst.
  double due = NowFor(Wait::Kind::Scaled) + delay;
  for (;; due = std::max(due + interval, NowFor(Wait::Kind::Scaled))) {
    co_await Seconds(static_cast<float>(due - NowFor(Wait::Kind::Scaled)));
    Guard("Repeated call: ", action);
  }
}

}  // namespace

std::suspend_always Routine::promise_type::await_transform(Wait wait) {
  run->BeginWait(std::move(wait));
  return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine inner) {
  run->Push(std::move(inner));
  return {};
}

bool RoutineHandle::IsRunning() const {
  const auto started = run.lock();
  return started && started->IsAlive();
}

void RoutineHandle::Stop() {
  if (const auto started = run.lock()) started->isStopped = true;
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (node->IsActiveInHierarchy()) return Global<Scheduler>().Start(*this, std::move(routine), false);
  Logger::Warning("A routine can't start on the inactive " + node->Path());
  return {};
}

RoutineHandle Component::After(float seconds, Action action) {
  return StartRoutine(Delayed(seconds, std::move(action)));
}

RoutineHandle Component::Repeat(float delay, float interval, Action action) {
  // Passes by the active check and ignores the epoch, so it can start on an inactive node.
  return Global<Scheduler>().Start(*this, Repeating(delay, interval, std::move(action)), true);
}

}  // namespace engine
