#pragma once

#include <memory>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

class NavMesh;

/// The scene's walkable ground: a level rectangle around its node, less the solid colliders without a body or agent.
class NavSurface final : public Component {
 public:
  NavSurface();
  ~NavSurface() override;
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnFirstRun() override { Mesh(); }

  /// The running surface, or null.
  static Ref<NavSurface> Active();
  /// The nearest walkable point of the running surface, if one lies within `maxDistance` along the ground.
  static std::optional<Vec3> SamplePosition(Vec3 point, float maxDistance);

  /// Takes in the obstacles as they stand now.
  void Rebuild();
  /// Built on first use.
  const NavMesh& Mesh();

  /// The whole lengths along x and z.
  Vec2 extent{100};
  /// How far paths keep from obstacles.
  float clearance = 1;
  LayerMask obstacles;

 private:
  std::unique_ptr<NavMesh> mesh;
};

}  // namespace engine
