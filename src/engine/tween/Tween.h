#pragma once

#include <functional>
#include <memory>

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"

namespace engine {

NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InBack, OutBack, InOutBack, OutBounce, OutElastic);
enum class Loop { Restart, Yoyo };

float Eased(Ease ease, float t);

struct TweenState;

/// A running tween. It belongs to a node, runs while that is inactive and ends silently when it is destroyed.
/// It reads its start value when its delay ends. The default handle stands for none.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> started) : state(std::move(started)) {}

  /// `OutQuad` unless set; `Linear` for a sequence.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, Loop loop = Loop::Restart);
  /// The end value is added to the start value.
  Tween& SetRelative();
  Tween& SetUnscaled();
  /// A callback may capture the `this` of a component on the target node or above it; else wrap it in `Weak`.
  Tween& OnComplete(Action callback);
  Tween& OnUpdate(Action callback);

  bool IsActive() const;
  void Kill();
  /// Jumps to the end and runs the callbacks. An endless tween goes on.
  void Complete();

 protected:
  friend class Sequence;
  std::shared_ptr<TweenState> state;
};

/// Tweens, waits and callbacks on one time line.
class Sequence : public Tween {
 public:
  explicit Sequence(AnyNode owner);

  Sequence& Append(const Tween& step);
  /// Starts with the step appended last.
  Sequence& Join(const Tween& step);
  Sequence& Insert(float at, const Tween& step);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action callback);
};

namespace tween {

/// Tweens any value that fits four floats.
Tween Custom(AnyNode owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds);
Tween Value(AnyNode owner, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(AnyNode target, Vec3 to, float seconds);
Tween MoveX(AnyNode target, float to, float seconds);
Tween MoveY(AnyNode target, float to, float seconds);
Tween MoveZ(AnyNode target, float to, float seconds);
Tween LocalMove(AnyNode target, Vec3 to, float seconds);
Tween LocalMoveX(AnyNode target, float to, float seconds);
Tween LocalMoveY(AnyNode target, float to, float seconds);
Tween LocalMoveZ(AnyNode target, float to, float seconds);
Tween AnchorMove(AnyNode target, Vec2 to, float seconds);
Tween AnchorMoveX(AnyNode target, float to, float seconds);
Tween AnchorMoveY(AnyNode target, float to, float seconds);
Tween Scale(AnyNode target, Vec3 to, float seconds);
Tween Scale(AnyNode target, float to, float seconds);
Tween ScaleX(AnyNode target, float to, float seconds);
Tween ScaleY(AnyNode target, float to, float seconds);
Tween SizeDelta(AnyNode target, Vec2 to, float seconds);

/// `Shortest` takes the short way round on each axis; `Full` goes from the angle in [0, 360) to the one given.
enum class Turn { Shortest, Full };
Tween Rotate(AnyNode target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(AnyNode target, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// Tweens the float that a component's getter and setter stand for.
template <class T, class Get, class Set>
Tween Member(const Ref<T>& target, Get get, Set set, float to, float seconds) {
  return Custom(
      target, [=] { return Vec4(std::invoke(get, *target)); }, [=](Vec4 v) { std::invoke(set, *target, v.x); },
      Vec4(to), seconds);
}
/// Anything with `Alpha` and `SetAlpha`: images, texts and groups.
template <class T>
Tween Fade(const Ref<T>& target, float to, float seconds) {
  return Member(target, &T::Alpha, &T::SetAlpha, to, seconds);
}
template <class T>
Tween Fill(const Ref<T>& image, float to, float seconds) {
  return Member(image, &T::Fill, &T::SetFill, to, seconds);
}
template <class T>
Tween Tint(const Ref<T>& target, Color to, float seconds) {
  const auto pack = [](Color c) { return Vec4(c.r, c.g, c.b, c.a); };
  return Custom(
      target, [=] { return pack(target->GetColor()); }, [=](Vec4 v) { target->SetColor({v.x, v.y, v.z, v.w}); },
      pack(to), seconds);
}
/// A scroll view's normalised position.
template <class T>
Tween Scroll(const Ref<T>& view, Vec2 to, float seconds) {
  return Custom(
      view, [=] { return Vec4(view->NormalizedPosition(), 0, 0); },
      [=](Vec4 v) { view->SetNormalizedPosition(Vec2(v)); }, Vec4(to, 0, 0), seconds);
}

/// Each acts on every tween of the node, fades included; `Complete` goes in the order of creation.
void Kill(AnyNode target);
void Complete(AnyNode target);
bool IsTweening(AnyNode target);

}  // namespace tween
}  // namespace engine
