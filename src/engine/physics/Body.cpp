/*
 * Corrects a node's position after it has been moved, so that its collider ends up outside solids.
 * `Settle` compares the position with that of the last step, gathers the solids near the way
 * between, replays the move in short hops and writes the result back. It also leaves the velocity
 * and the list of touched solids, which `ReportContacts` passes to the node's listener.
 */
#include "engine/physics/Body.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// Shapes this close are in contact.
constexpr float kContactGap = 0.02F;
/// A move is made in hops no longer than this, so that it can't jump a thin wall.
constexpr float kLongestHop = 0.25F;
/// Leaving one solid may lead into the next, as in a corner.
constexpr int kPushRounds = 4;

Footprint Grown(Footprint shape, float margin) {
  if (shape.IsCircle()) return Footprint::Circle(shape.center, shape.radius + margin);
  return Footprint::Box(shape.center, shape.halfSize + margin, shape.right);
}

void PushOut(Footprint& shape, const List<Ref<Collider>>& solids) {
  for (int round = 0; round < kPushRounds; ++round) {
    const Vec2 before = shape.center;
    for (const auto& solid : solids) shape.center += shape.WayOutOf(solid->GetFootprint());
    // A round that moves nothing means that the shape is clear of the solids, so the remaining
    // rounds are skipped.
    if (shape.center == before) return;
  }
}

/// Where a shape that has just made `move` ends up when the solids are in its way.
Footprint Slide(Footprint shape, Vec2 move, const List<Ref<Collider>>& solids) {
  // A move of 1.1 takes 5 hops of 0.22. Even a move of zero takes one, so a shape that rests
  // inside a solid is still pushed out.
  const int hops = std::max(1, CeilToInt(Length(move) / kLongestHop));
  // The shape arrives at the end of its move, so it goes back to the start first.
  shape.center -= move;
  for (int hop = 0; hop < hops; ++hop) {
    shape.center += move / static_cast<float>(hops);
    PushOut(shape, solids);
  }
  return shape;
}

}  // namespace

REGISTER_COMPONENT(Body);

void Body::Bind(Binder& bind) { BIND_PROPERTIES(blockedBy); }

void Body::OnCreated() {
  collider = GetNode().Get<Collider>();
  if (!collider) Fail(GetNode().Path() + ": a Body needs a collider on its node");
}

void Body::OnEnabled() {
  // Without a last position the next step counts as a placement, so a move made while disabled is
  // neither replayed nor turned into velocity.
  lastPosition.reset();
  velocity = Vec3(0);
  Global<PhysicsWorld>().Add(*this);
}

void Body::Settle(PhysicsWorld& world) {
  Node& own = GetNode();
  Vec2 move = OnGround(own.Position()) - lastPosition.value_or(OnGround(own.Position()));
  // The negated comparison also treats a NaN length as a placement.
  const bool isPlacement = !lastPosition || !(Length(move) <= kLongestMove);
  if (isPlacement) move = Vec2(0);

  const Footprint wanted = collider ? collider->GetFootprint() : Footprint();
  // Growing the end position by the length of the move covers the whole way back to the start.
  contacts = SolidsNear(world, wanted, Length(move) + kContactGap);
  if (!contacts.empty()) {
    const Footprint settled = Slide(wanted, move, contacts);
    own.SetPosition(own.Position() + AtHeight(settled.center - wanted.center, 0));
    // There are contacts only when `collider` is set, so it can be dereferenced here.
    world.Update(*collider);
    // Velocity counts what is left after blocking: a move of 0.1 pushed back by 0.04 gives 0.06 /
    // 0.02 = 3.
    move += settled.center - wanted.center;
    const Footprint skin = Grown(settled, kContactGap);
    // The list held everything near the way; what stays is what the settled shape touches.
    std::erase_if(contacts, [&skin](const auto& solid) { return !skin.Overlaps(solid->GetFootprint()); });
  }
  velocity = isPlacement ? Vec3(0) : AtHeight(move / Time::kPhysicsStep, 0);
  lastPosition = OnGround(own.Position());
}

List<Ref<Collider>> Body::SolidsNear(PhysicsWorld& world, Footprint shape, float reach) const {
  List<Ref<Collider>> solids;
  if (!collider || !collider->IsRunning()) return solids;
  for (const auto* proxy : world.Overlapping(Grown(shape, reach), blockedBy)) {
    const Collider& other = *proxy->collider;
    if (!other.trigger && !other.GetNode().IsUnder(GetNode())) solids.push_back(proxy->collider);
  }
  return solids;
}

void Body::ReportContacts() {
  auto* listener = contacts.empty() ? nullptr : GetNode().Peek<CollisionListener>();
  if (listener == nullptr) return;
  for (const auto& other : contacts) {
    // Checked before each call, since an earlier callback may have disabled this body or destroyed
    // a collider.
    if (other && IsRunning()) Guard("Collision error: ", [&] { listener->OnCollisionStay(*other); });
  }
}

}  // namespace engine
