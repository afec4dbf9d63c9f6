/*
 * Keeps a node's pose and rectangle, and derives its world transform from them. The position is
 * stored relative to the anchor point, and RefreshRect works out that point and the size from the
 * parent's rectangle. Setters mark the world matrix stale down the subtree, and it is rebuilt when
 * next asked for. Setters that take world values convert them to local ones through the parent.
 */
#include "engine/scene/Node.h"

namespace engine {
namespace {

float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  // A tiny negative angle can round up to exactly 360, which must become 0. Otherwise -90 gives
  // 270.
  return wrapped < 360 ? wrapped : 0;
}

}  // namespace

void Node::SetLocalPosition(Vec3 value) {
  // With the anchor point at 50, a local 70 is stored as 20.
  position = value - Vec3(anchorOffset, 0);
  MarkWorldStale();
}

void Node::SetLocalRotation(Quat value) {
  rotation = value;
  hasEulerHint = false;
  MarkWorldStale();
}

Vec3 Node::LocalEuler() const { return hasEulerHint ? eulerHint : ToEuler(rotation); }

void Node::SetLocalEuler(Vec3 degrees) {
  SetLocalRotation(FromEuler(degrees));
  // SetLocalRotation clears the hint, so the angles are stored after it.
  eulerHint = {WrapDegrees(degrees.x), WrapDegrees(degrees.y), WrapDegrees(degrees.z)};
  hasEulerHint = true;
}

void Node::SetLocalScale(Vec3 value) {
  scale = value;
  MarkWorldStale();
}

void Node::ResetLocalPose() {
  SetLocalPosition(Vec3(0));
  SetLocalEuler(Vec3(0));
  SetLocalScale(1);
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent != nullptr ? parent->ToLocal(value) : value); }

Quat Node::Rotation() const { return parent != nullptr ? parent->Rotation() * rotation : rotation; }

void Node::SetRotation(Quat value) {
  // The world rotation is parent times local, so the parent's inverse, here its conjugate, gives
  // the local one.
  SetLocalRotation(glm::normalize(parent != nullptr ? glm::conjugate(parent->Rotation()) * value : value));
}

Vec3 Node::WorldScale() const { return parent != nullptr ? parent->WorldScale() * scale : scale; }

void Node::LookAt(Vec3 target, Vec3 up) {
  const Vec3 direction = Normalized(target - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

// An axis that is scaled to nothing gives 0.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = parent != nullptr ? parent->ToLocal(worldPoint) : worldPoint;
  // Undoes the move, then the turn, then the scale, the reverse of UpdateWorldMatrix. At position
  // 10 with scale 2, a point at 14 gives 2.
  Vec3 local = inParent - LocalPosition();
  if (rotation != kNoRotation) local = glm::conjugate(rotation) * local;
  for (int axis = 0; axis < 3; ++axis) local[axis] = scale[axis] != 0 ? local[axis] / scale[axis] : 0;
  return local;
}

// A stale node has only stale descendants.
void Node::MarkWorldStale() {
  if (std::exchange(isWorldStale, true)) return;
  for (const auto& child : children) child->MarkWorldStale();
}

void Node::UpdateWorldMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Mat4 local(Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
                   Vec4(LocalPosition(), 1));
  // Asking the parent refreshes stale ancestors first, so no fresh node stays below a stale one.
  // MarkWorldStale relies on this when it stops early.
  world = parent != nullptr ? parent->WorldMatrix() * local : local;
  isWorldStale = false;
}

void Node::SetAnchoredPosition(Vec2 value) {
  position = Vec3(value, position.z);
  MarkWorldStale();
}

void Node::SetSize(Vec2 value) {
  Vec2 delta = sizeDelta;
  for (int axis = 0; axis < 2; ++axis) {
    // The bracket is the span between the anchors. With size 60 and delta -40 it is 100, so a
    // wanted 80 gives a delta of -20. An unchanged axis keeps its delta and stays auto-sized.
    if (value[axis] != size[axis]) delta[axis] = value[axis] - (size[axis] - sizeDelta[axis]);
  }
  SetSizeDelta(delta);
}

void Node::SetSizeDelta(Vec2 value) {
  if (value == sizeDelta) return;
  for (int axis = 0; axis < 2; ++axis) autoSized[axis] = autoSized[axis] && value[axis] == sizeDelta[axis];
  sizeDelta = value;
  RefreshRect();
}

void Node::FitContent(Vec2 contentSize) {
  const Vec2 fitted(autoSized[0] ? contentSize.x : sizeDelta.x, autoSized[1] ? contentSize.y : sizeDelta.y);
  // Writes the delta directly, since SetSizeDelta would end the auto-sizing.
  if (std::exchange(sizeDelta, fitted) != fitted) RefreshRect();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
  anchorMin = min;
  anchorMax = max;
  for (int axis = 0; axis < 2; ++axis) autoSized[axis] = autoSized[axis] && min[axis] == max[axis];
  RefreshRect();
}

void Node::SetPivot(Vec2 value) {
  pivot = value;
  RefreshRect();
  // A pivot shifts the local rectangle without changing the size, so RefreshRect doesn't reach the
  // children by itself.
  for (const auto& child : children) child->RefreshRect();
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  SetSizeDelta(max - min);
  // Reverses OffsetMin, using the new delta: offsets 10 and 110 with pivot 0.5 give 10 + 50 = 60.
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void Node::Stretch() {
  SetAnchors(Vec2(0), Vec2(1));
  SetOffsets(Vec2(0), Vec2(0));
}

void Node::RefreshRect() {
  const Rect frame = parent != nullptr ? parent->LocalRect() : Rect{};
  // In a parent 200 wide with pivot 0.5, the left edge is -100, so an anchor at 1 gives 100.
  const Vec2 offset = frame.min + frame.Size() * (anchorMin + (anchorMax - anchorMin) * pivot);
  const Vec2 newSize = sizeDelta + frame.Size() * (anchorMax - anchorMin);
  if (std::exchange(anchorOffset, offset) != offset) MarkWorldStale();
  if (std::exchange(size, newSize) == newSize) return;
  for (const auto& child : children) child->RefreshRect();
}

}  // namespace engine
