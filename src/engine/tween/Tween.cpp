/*
 * Runs tweens frame by frame behind shared handles. Start registers a state with one global
 * service, whose Step adds the frame's delta to the elapsed time and hands that to AdvanceTo.
 * AdvanceTo works out the due cycle and phase, and Apply eases the phase into a value or a
 * position among the steps. Joining a sequence marks a tween as nested: the service then lets go
 * of it and the sequence drives it, forwards through AdvanceTo and backwards through Rewind.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenState.h"

namespace engine {
namespace {

/// Keeps six sixtieths from falling short of a tenth.
constexpr double kSlack = 1e-6;

// The absolute time is stored before any callback runs. A failure kills the tween, so it is not
// tried again on the next frame.
void AdvanceGuarded(TweenState& tween, double time) {
  tween.elapsed = time;
  if (!Guard("Tween: ", [&] { tween.AdvanceTo(time); })) tween.isKilled = true;
}

struct TweenService {
  TweenService() {
    AtPhase(Phase::Tweens, [this] { Step(); });
  }

  // By index, as a callback may start tweens; those begin with the next frame.
  void Step() {
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
      // This refers to the state, not to the vector's slot, so it holds when a callback starts a
      // tween and the vector grows.
      TweenState& tween = *tweens[index];
      if (IsLive(tween)) AdvanceGuarded(tween, tween.elapsed + (tween.isUnscaled ? unscaled : scaled));
    }
    // Removal waits until the loop is over, so the indexes above stay valid. Nested tweens go too;
    // their sequence's steps keep them alive.
    std::erase_if(tweens, [](const auto& tween) { return !IsLive(*tween); });
  }

  // Returns handles of its own, so callers can run callbacks that start tweens without disturbing
  // a walk over the service's list.
  std::vector<Tween> Of(const Node& node) const {
    std::vector<Tween> found;
    for (const auto& tween : tweens) {
      if (tween->owner == &node && IsLive(*tween)) found.emplace_back(tween);
    }
    return found;
  }

  static bool IsLive(const TweenState& tween) { return tween.IsAlive() && !tween.isNested; }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

TweenState& Checked(const std::shared_ptr<TweenState>& state) {
  if (!state) Fail("There is no tween behind this handle");
  return *state;
}

}  // namespace

std::shared_ptr<TweenState> TweenState::Start(Node& owner, float seconds) {
  auto tween = std::make_shared<TweenState>();
  tween->owner = owner;
  tween->duration = seconds > 0 ? seconds : 0;
  return Global<TweenService>().tweens.emplace_back(std::move(tween));
}

void TweenState::AdvanceTo(double time) {
  if (!IsAlive() || time + kSlack < delay) return;
  if (!std::exchange(hasBegun, true)) Begin();
  // An endless tween inside a sequence plays once, in line with Length, or the sequence could not
  // end.
  const bool isEndless = loops == Tween::kForever && !isNested;
  const bool ends = !isEndless && time + kSlack >= Length();
  const double cycles = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  // With a duration of 0.5 and three loops, time 1.2 gives 2.4 cycles: cycle 2 at phase 0.4. At
  // 1.5 the tween ends, and cycle 2 at phase 1 is used instead of a fourth cycle.
  const int dueCycle = ends ? std::max(loops, 1) - 1 : FloorToInt(cycles);
  // A long frame can span several cycles. Each is brought to its end, so that no step's callback
  // is skipped on a forward pass.
  while (cycle < dueCycle && IsAlive()) {
    Apply(1);
    ++cycle;
    if (!RunsBackwards()) Rewind(0);
  }
  Apply(ends ? 1 : cycles - cycle);
  if (onUpdate && IsAlive()) onUpdate();
  if (!ends || !IsAlive()) return;
  // Set before the callback, which thus finds the tween inactive. The guard keeps a failing
  // callback from killing an enclosing sequence, and the copy survives a callback that replaces
  // itself.
  isFinished = true;
  if (onComplete) Guard("Tween callback: ", Action(onComplete));
}

void TweenState::Begin() {
  // AdvanceTo visits steps in this order; those with equal times keep the order in which they were
  // added.
  std::ranges::stable_sort(steps, {}, &Step::at);
  if (!get) return;
  from = get();
  to = isRelative ? from + to : aim != nullptr ? aim(from, to) : to;
}

void TweenState::Apply(double phase) {
  const float eased = Eased(ease, static_cast<float>(RunsBackwards() ? 1 - phase : phase));
  // At exactly 1 the end value is set as it is, free of rounding from the interpolation.
  if (set) set(eased == 1 ? to : from + (to - from) * eased);
  if (RunsBackwards()) return Rewind(duration * eased);
  for (std::size_t index = 0; index < steps.size() && IsAlive(); ++index) {
    // A step at 1 gets time 0.5 when the sequence is at 1.5. Before its start the time is negative
    // and AdvanceTo returns.
    steps[index].tween->AdvanceTo(duration * eased - steps[index].at);
  }
}

// Latest first, so that the earliest step on a property has the last word.
void TweenState::Rewind(double position) {
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    TweenState& inner = *step->tween;
    const double time = position - step->at - inner.delay;
    // A step that has not begun has no start value to return to, and one that ends before this
    // position keeps its end value.
    if (!inner.hasBegun || !inner.owner || time > inner.duration) continue;
    // Clearing these lets the next forward pass play the step again. No callbacks run on the way
    // back.
    inner.isFinished = false;
    inner.cycle = 0;
    inner.Rewind(time);
    const float phase = time > 0 ? static_cast<float>(time / inner.duration) : 0;
    if (inner.set) inner.set(inner.from + (inner.to - inner.from) * Eased(inner.ease, phase));
  }
}

Tween& Tween::SetEase(Ease ease) {
  Checked(state).ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  Checked(state).delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int count, Loop loop) {
  Checked(state).loops = count;
  state->loop = loop;
  return *this;
}

Tween& Tween::SetRelative() {
  Checked(state).isRelative = true;
  return *this;
}

Tween& Tween::SetUnscaled() {
  Checked(state).isUnscaled = true;
  return *this;
}

Tween& Tween::OnComplete(Action callback) {
  Checked(state).onComplete = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Action callback) {
  Checked(state).onUpdate = std::move(callback);
  return *this;
}

bool Tween::IsActive() const { return state && state->IsAlive(); }

void Tween::Kill() {
  if (state) state->isKilled = true;
}

void Tween::Complete() {
  // Keeps the state alive if a callback drops or reassigns this handle.
  const auto kept = state;
  if (IsActive() && kept->loops != kForever) AdvanceGuarded(*kept, kept->Length());
}

// Linear easing lets the steps run at their own pace; the duration grows from 0 as they are added.
Sequence::Sequence(AnyNode owner) : Tween(TweenState::Start(*owner, 0)) { state->ease = Ease::Linear; }

Sequence& Sequence::Append(const Tween& step) {
  state->lastAppendedAt = state->duration;
  return Join(step);
}

Sequence& Sequence::Join(const Tween& step) {
  Checked(step.state).isNested = true;
  state->steps.push_back({state->lastAppendedAt, step.state});
  // The step's length is read here, so its delay and loops must be set before it is added.
  state->duration = std::max(state->duration, state->lastAppendedAt + step.state->Length());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& step) {
  // Borrows Join's start time and then restores it, so a later Join still starts with the step
  // appended last.
  const double appendedAt = std::exchange(state->lastAppendedAt, at);
  Join(step);
  state->lastAppendedAt = appendedAt;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) { return Append(Tween(TweenState::Start(*state->owner, seconds))); }

// A tween of zero length ends as soon as the sequence reaches it, which runs the callback.
Sequence& Sequence::AppendCallback(Action callback) {
  return Append(Tween(TweenState::Start(*state->owner, 0)).OnComplete(std::move(callback)));
}

void tween::Kill(AnyNode target) {
  for (Tween& each : Global<TweenService>().Of(*target)) each.Kill();
}

void tween::Complete(AnyNode target) {
  for (Tween& each : Global<TweenService>().Of(*target)) each.Complete();
}

bool tween::IsTweening(AnyNode target) { return !Global<TweenService>().Of(*target).empty(); }

}  // namespace engine
