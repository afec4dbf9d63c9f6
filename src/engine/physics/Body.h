#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

class PhysicsWorld;

/// An interface for one component on a `Body`'s node.
class CollisionListener {
 public:
  virtual ~CollisionListener() = default;
  /// In every physics step in which the body touches that solid.
  virtual void OnCollisionStay(Collider& other) = 0;
};

/// Keeps its node's collider out of solids: however the node is moved, each physics step slides it along them.
class Body final : public Component {
 public:
  /// A longer move within one step is a placement: it passes through everything and has no velocity.
  static constexpr float kLongestMove = 5;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnEnabled() override;

  /// Over the last physics step, after blocking.
  Vec3 Velocity() const { return velocity; }

  LayerMask blockedBy;

 private:
  friend class PhysicsWorld;

  bool HasMoved() const { return lastPosition != OnGround(GetNode().Position()); }
  void Settle(PhysicsWorld& world);
  List<Ref<Collider>> SolidsNear(PhysicsWorld& world, Footprint shape, float reach) const;
  void ReportContacts();

  Ref<Collider> collider;
  std::optional<Vec2> lastPosition;
  Vec3 velocity{0};
  List<Ref<Collider>> contacts;
};

}  // namespace engine
