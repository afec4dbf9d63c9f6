/*
 * Makes tweens of a node's position, size, scale and rotation, or of a value behind a pair of
 * functions. Values travel as a Vec4: a getter widens the current one, a setter narrows the
 * tweened one back, and Start puts both into a tween state with the target. Whole tweens replace a
 * property completely, axis tweens only one component of it.
 */
#include "engine/tween/TweenState.h"

// The accessors hold a plain pointer to the node: a tween never uses them once its owner is gone.

namespace engine::tween {
namespace {

template <class V>
using Getter = V (Node::*)() const;
template <class V>
using Setter = void (Node::*)(V);

// The padding is 0 in both the start and the target, so it takes no part in the tween.
Vec4 Widen(Vec2 v) { return {v, 0, 0}; }
Vec4 Widen(Vec3 v) { return {v, 0}; }

std::shared_ptr<TweenState> Start(Node& owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to,
                                  float seconds) {
  auto tween = TweenState::Start(owner, seconds);
  tween->get = std::move(get);
  tween->set = std::move(set);
  tween->to = to;
  return tween;
}

// Gives the bare state rather than a Tween, so that Turning can still set its aim.
template <class V, Getter<V> Get, Setter<V> Set>
std::shared_ptr<TweenState> Whole(Node* node, V to, float seconds) {
  return Start(
      *node, [node] { return Widen((node->*Get)()); }, [node](Vec4 v) { (node->*Set)(V(v)); }, Widen(to), seconds);
}

template <class V, Getter<V> Get, Setter<V> Set>
Tween Axis(Node* node, int axis, float to, float seconds) {
  // Reads the property afresh at each step and replaces one component, so MoveX and MoveY can run
  // on one node together, and outside changes to the other axes are kept.
  const auto set = [node, axis](Vec4 v) {
    V value = (node->*Get)();
    value[axis] = v.x;
    (node->*Set)(value);
  };
  // The number travels in x, whichever axis it belongs to.
  return Custom(*node, [node, axis] { return Vec4((node->*Get)()[axis]); }, set, Vec4(to), seconds);
}

constexpr auto kWorldAxis = Axis<Vec3, &Node::Position, &Node::SetPosition>;
constexpr auto kLocalAxis = Axis<Vec3, &Node::LocalPosition, &Node::SetLocalPosition>;
constexpr auto kAnchorAxis = Axis<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>;
constexpr auto kScaleAxis = Axis<Vec3, &Node::LocalScale, &Node::SetLocalScale>;

Vec4 ShortWayRound(Vec4 from, Vec4 to) {
  // The remainder lies between -180 and 180. From 350 to 10 the difference is -340, the remainder
  // 20 and the aim 370, so the node turns 20 degrees forwards instead of 340 back.
  for (int axis = 0; axis < 3; ++axis) to[axis] = from[axis] + std::remainder(to[axis] - from[axis], 360.0F);
  return to;
}

Tween Turning(std::shared_ptr<TweenState> tween, Turn turn) {
  // Without this the angles are taken as given, so a target of 720 from 0 stays two full turns;
  // with it the aim is 0.
  if (turn == Turn::Shortest) tween->aim = ShortWayRound;
  return Tween(std::move(tween));
}

}  // namespace

Tween Custom(AnyNode owner, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 to, float seconds) {
  return Tween(Start(*owner, std::move(get), std::move(set), to, seconds));
}

Tween Value(AnyNode owner, float from, float to, float seconds, std::function<void(float)> set) {
  // The start is a fixed number instead of something read from the owner.
  return Custom(owner, [from] { return Vec4(from); }, [set = std::move(set)](Vec4 v) { set(v.x); }, Vec4(to), seconds);
}

Tween Move(AnyNode target, Vec3 to, float seconds) {
  return Tween(Whole<Vec3, &Node::Position, &Node::SetPosition>(&*target, to, seconds));
}
// These work in world space, so under a turned parent one of them can change several local
// coordinates.
Tween MoveX(AnyNode target, float to, float seconds) { return kWorldAxis(&*target, 0, to, seconds); }
Tween MoveY(AnyNode target, float to, float seconds) { return kWorldAxis(&*target, 1, to, seconds); }
Tween MoveZ(AnyNode target, float to, float seconds) { return kWorldAxis(&*target, 2, to, seconds); }

Tween LocalMove(AnyNode target, Vec3 to, float seconds) {
  return Tween(Whole<Vec3, &Node::LocalPosition, &Node::SetLocalPosition>(&*target, to, seconds));
}
Tween LocalMoveX(AnyNode target, float to, float seconds) { return kLocalAxis(&*target, 0, to, seconds); }
Tween LocalMoveY(AnyNode target, float to, float seconds) { return kLocalAxis(&*target, 1, to, seconds); }
Tween LocalMoveZ(AnyNode target, float to, float seconds) { return kLocalAxis(&*target, 2, to, seconds); }

Tween AnchorMove(AnyNode target, Vec2 to, float seconds) {
  return Tween(Whole<Vec2, &Node::AnchoredPosition, &Node::SetAnchoredPosition>(&*target, to, seconds));
}
Tween AnchorMoveX(AnyNode target, float to, float seconds) { return kAnchorAxis(&*target, 0, to, seconds); }
Tween AnchorMoveY(AnyNode target, float to, float seconds) { return kAnchorAxis(&*target, 1, to, seconds); }

Tween Scale(AnyNode target, Vec3 to, float seconds) {
  return Tween(Whole<Vec3, &Node::LocalScale, &Node::SetLocalScale>(&*target, to, seconds));
}
Tween Scale(AnyNode target, float to, float seconds) { return Scale(target, Vec3(to), seconds); }
Tween ScaleX(AnyNode target, float to, float seconds) { return kScaleAxis(&*target, 0, to, seconds); }
Tween ScaleY(AnyNode target, float to, float seconds) { return kScaleAxis(&*target, 1, to, seconds); }

Tween SizeDelta(AnyNode target, Vec2 to, float seconds) {
  return Tween(Whole<Vec2, &Node::SizeDelta, &Node::SetSizeDelta>(&*target, to, seconds));
}

Tween Rotate(AnyNode target, Vec3 degrees, float seconds, Turn turn) {
  // The three angles are tweened each on its own, so Shortest picks the short way per axis, not
  // for the turn as a whole.
  return Turning(Whole<Vec3, &Node::Euler, &Node::SetEuler>(&*target, degrees, seconds), turn);
}

Tween LocalRotate(AnyNode target, Vec3 degrees, float seconds, Turn turn) {
  return Turning(Whole<Vec3, &Node::LocalEuler, &Node::SetLocalEuler>(&*target, degrees, seconds), turn);
}

}  // namespace engine::tween
