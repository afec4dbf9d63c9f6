#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// The base of a component that hears, in each physics step, what overlaps the first collider on or under its node.
class TriggerListener : public Component {
 public:
  TriggerListener();

  /// Also for those already inside when the listener or its collider begins to run.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  /// In every step from that of the entry on, even at rest.
  virtual void OnTriggerStay(Collider& /*other*/) { hearsStay = false; }
  /// Also when the other is disabled or hidden, but not when it is destroyed.
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class PhysicsWorld;

  struct Occupant {
    std::uint64_t serial;
    Ref<Collider> collider;
  };

  Ref<Collider> zone;
  std::uint64_t zoneSerial = 0;
  std::vector<Occupant> occupants;
  bool hearsStay = true;
};

}  // namespace engine
