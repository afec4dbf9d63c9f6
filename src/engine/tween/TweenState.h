#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

/// A tween or a sequence behind its handle.
struct TweenState {
  struct Step {
    double at;
    std::shared_ptr<TweenState> tween;
  };

  /// A new tween that the engine steps.
  static std::shared_ptr<TweenState> Start(Node& owner, float seconds);

  bool IsAlive() const { return !isKilled && !isFinished && owner; }
  /// The delay and every loop.
  double Length() const { return delay + duration * std::max(loops, 1); }
  /// Moves on to `time` since creation, running the callbacks on the way.
  void AdvanceTo(double time);

  Ref<Node> owner;
  std::function<Vec4()> get;
  std::function<void(Vec4)> set;
  /// Turns an end value that is not relative into the one to go to from a start value.
  Vec4 (*aim)(Vec4 from, Vec4 to) = nullptr;
  Vec4 from, to;
  std::vector<Step> steps;
  double lastAppendedAt = 0;

  double duration = 0, delay = 0, elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1, cycle = 0;
  Loop loop = Loop::Restart;
  Action onComplete, onUpdate;
  bool isRelative = false, isUnscaled = false, isNested = false;
  bool hasBegun = false, isFinished = false, isKilled = false;

 private:
  void Begin();
  bool RunsBackwards() const { return loop == Loop::Yoyo && cycle % 2 == 1; }
  void Apply(double phase);
  void Rewind(double position);
};

}  // namespace engine
