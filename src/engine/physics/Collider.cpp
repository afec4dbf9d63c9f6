/*
 * Derives flat footprints from the colliders' fields and their nodes' world matrices. A footprint
 * is computed afresh at each call, so it follows the node. Enabling a collider adds it to the
 * shared physics world, and the size setters mark that world stale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// The length of the node's unit along one of its axes.
float ScaleAlong(const Mat4& world, int axis) { return Length(Vec3(world[axis])); }

}  // namespace

REGISTER_COMPONENT(CapsuleCollider);
REGISTER_COMPONENT(BoxCollider);

void ReadValue(const std::string& text, LayerMask& mask) {
  // The default mask holds every layer, so it is cleared before the named ones are added.
  mask.bits = 0;
  for (const auto& name : Words(text)) mask.bits |= Layers::Mask(name);
}

void Collider::Bind(Binder& bind) { BIND_PROPERTIES(trigger, center, height, detects); }

void Collider::OnEnabled() { Global<PhysicsWorld>().Add(*this); }

void CapsuleCollider::Bind(Binder& bind) {
  Collider::Bind(bind);
  BIND_PROPERTIES(radius);
}

Footprint CapsuleCollider::GetFootprint() const {
  const Mat4& world = GetNode().WorldMatrix();
  // A circle can't stretch, so the larger scale wins: radius 0.5 at scales 1 and 3 becomes 1.5.
  const float scale = std::max(ScaleAlong(world, 0), ScaleAlong(world, 2));
  return Footprint::Circle(OnGround(world * Vec4(center, 1)), std::abs(radius) * scale);
}

void CapsuleCollider::SetRadius(float value) {
  radius = value;
  Global<PhysicsWorld>().MarkStale();
}

void BoxCollider::Bind(Binder& bind) {
  Collider::Bind(bind);
  BIND_PROPERTIES(extent);
}

Footprint BoxCollider::GetFootprint() const {
  const Mat4& world = GetNode().WorldMatrix();
  const Vec2 scale(ScaleAlong(world, 0), ScaleAlong(world, 2));
  // `extent` is a whole length and the box takes halves: 2 at scale 3 gives 3.
  return Footprint::Box(OnGround(world * Vec4(center, 1)), extent * scale * 0.5F, OnGround(world[0]));
}

void BoxCollider::SetExtent(Vec2 value) {
  extent = value;
  Global<PhysicsWorld>().MarkStale();
}

}  // namespace engine
