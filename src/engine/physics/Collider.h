#pragma once

#include <cstdint>
#include <string>

#include "engine/physics/Footprint.h"
#include "engine/scene/Node.h"

namespace engine {

/// A set of layers, by default all: `Layers::Mask("Trigger")` or `~Layers::Mask("Character")`; in a layout, their
/// names.
struct LayerMask {
  LayerMask(unsigned layerBits = ~0U) : bits(layerBits) {}

  unsigned bits;
};

void ReadValue(const std::string& text, LayerMask& mask);

/// An upright shape that follows its node's position, heading and scale, and lies on its node's layer.
class Collider : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override { serial = 0; }

  const std::string& Tag() const { return GetNode().Tag(); }
  /// Where it stands now.
  virtual Footprint GetFootprint() const = 0;

  /// A trigger is found by queries and listeners, but blocks nothing.
  bool trigger = false;
  /// The middle of its base, in the node's space.
  Vec3 center{0};
  /// It matters only to rays.
  float height = 2;
  /// The layers that a `TriggerListener` hears through this collider.
  LayerMask detects;

 private:
  friend class PhysicsWorld;
  /// Numbers each time that a collider is enabled; 0 while it is not.
  std::uint64_t serial = 0;
};

/// A round collider; on the ground plane it serves for a sphere as well.
class CapsuleCollider final : public Collider {
 public:
  void Bind(Binder& bind) override;
  Footprint GetFootprint() const override;

  float Radius() const { return radius; }
  void SetRadius(float value);

 private:
  float radius = 0.5F;
};

/// A rectangular collider.
class BoxCollider final : public Collider {
 public:
  void Bind(Binder& bind) override;
  Footprint GetFootprint() const override;

  /// The whole lengths along the node's x and z.
  Vec2 Extent() const { return extent; }
  void SetExtent(Vec2 value);

 private:
  Vec2 extent{1};
};

}  // namespace engine
