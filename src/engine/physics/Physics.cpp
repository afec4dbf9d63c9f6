/*
 * Turns queries in space into footprints on the ground, lets `PhysicsWorld` find the colliders
 * there, and returns them or the nearest hit. A cast first gathers candidates with one box around
 * its whole path, then works out for each where the path enters it. Distances count along a
 * normalized direction.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

/// Further than any field reaches, yet short enough to keep a float's precision.
constexpr float kLongestCast = 10000;

// Copies the references out, since the world's span lasts only until its next call.
List<Ref<Collider>> Overlap(const Footprint& area, LayerMask layers) {
  const auto proxies = Global<PhysicsWorld>().Overlapping(area, layers);
  List<Ref<Collider>> colliders;
  colliders.reserve(proxies.size());
  for (const auto* proxy : proxies) colliders.push_back(proxy->collider);
  return colliders;
}

Crossing CrossHeight(const Collider& collider, Vec3 origin, Vec3 direction) {
  const Node& node = collider.GetNode();
  const float base = node.ToWorld(collider.center).y;
  // The scale's sign is dropped, so a mirrored node still reaches upwards from its base.
  return Crossing::OfRange(origin.y, direction.y, base, base + collider.height * std::abs(node.WorldScale().y));
}

/// A sphere or a ray on its way.
struct Cast {
  Vec3 origin, direction;
  float radius, length;
  bool mindsHeight;

  // A box turned along the path, centered halfway. A cast of length 10 and radius 1 gets half
  // sizes of 6.1 and 1.1.
  Footprint Area() const {
    constexpr float kSlack = 0.1F;
    const Vec2 half = OnGround(direction) * length * 0.5F;
    return Footprint::Box(OnGround(origin) + half, Vec2(Length(half), 0) + radius + kSlack, half);
  }

  std::optional<CastHit> FirstHit(LayerMask layers) const {
    if (direction == Vec3(0)) return std::nullopt;
    std::optional<CastHit> first;
    for (const auto* proxy : Global<PhysicsWorld>().Overlapping(Area(), layers)) {
      Crossing crossing = proxy->footprint.CrossedBy(OnGround(origin), OnGround(direction), radius);
      if (mindsHeight) crossing = crossing.Within(CrossHeight(*proxy->collider, origin, direction));
      // An entry at or before zero means that the cast starts in the collider, touches it at the
      // start, or has it behind.
      if (crossing.IsEmpty() || crossing.enter <= 0 || crossing.enter > length) continue;
      // On a tie the collider enabled earlier stays.
      if (first && crossing.enter >= first->distance) continue;
      const Vec3 stop = origin + direction * crossing.enter;
      // `stop` is the sphere's center at contact, so the hit is the footprint's point nearest to
      // it.
      first = {proxy->collider, AtHeight(proxy->footprint.NearestPoint(OnGround(stop)), stop.y), crossing.enter};
    }
    return first;
  }
};

}  // namespace

List<Ref<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
  return Overlap(Footprint::Circle(OnGround(center), std::abs(radius)), layers);
}

List<Ref<Collider>> Physics::OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers) {
  return Overlap(Footprint::Box(OnGround(center), OnGround(halfExtents), OnGround(rotation * kRight)), layers);
}

std::optional<CastHit> Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers) {
  // Height is dropped before normalizing, so distances count along the ground. A purely vertical
  // direction becomes zero and hits nothing.
  const Vec3 level = Normalized(AtHeight(OnGround(direction), 0));
  return Cast{origin, level, radius, Clamp(maxDistance, 0, kLongestCast), false}.FirstHit(layers);
}

std::optional<CastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers) {
  // The ground part of the direction stays shorter than one on a slope: along (0.6, 0.8, 0) a wall
  // 3 away on the ground is met at distance 5.
  return Cast{origin, Normalized(direction), 0, Clamp(maxDistance, 0, kLongestCast), true}.FirstHit(layers);
}

void Physics::SyncPoses() { Global<PhysicsWorld>().MarkStale(); }

}  // namespace engine
