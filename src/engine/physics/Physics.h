#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

/// Where a cast met a collider.
struct CastHit {
  Ref<Collider> collider;
  /// On the collider's surface.
  Vec3 point;
  /// How far the cast had come.
  float distance = 0;
};

/// Queries over the running colliders, triggers included. All but `Raycast` ignore height.
/// A collider that has moved is found where it stood at this frame's last physics step or first query.
struct Physics {
  /// Overlaps come in the order in which the colliders were enabled.
  static List<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = {});
  static List<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask layers = {});
  /// The first collider in the sphere's way, leaving out those that it overlaps at the start.
  static std::optional<CastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                           LayerMask layers = {});
  /// The first collider on a ray through space, leaving out those that it starts inside.
  static std::optional<CastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = {});
  /// Makes the next query see every move so far.
  static void SyncPoses();
};

}  // namespace engine
