#pragma once

#include <span>
#include <vector>

#include "engine/physics/Body.h"
#include "engine/physics/TriggerListener.h"

namespace engine {

/// The running colliders, bodies and trigger listeners, and the physics step over them.
/// Nearly every collider moves in every step, often in one heap, so a sweep of packed bounds beats a tree here, and it
/// gives its finds in a fixed order without sorting.
class PhysicsWorld {
 public:
  /// A collider as it stood when it was last placed.
  struct Proxy {
    Ref<Collider> collider;
    std::uint64_t serial;
    Footprint footprint;
  };

  PhysicsWorld();

  void Add(Collider& collider);
  void Add(Body& body);
  void Add(TriggerListener& listener) { listeners.emplace_back(listener); }
  /// Has every collider placed afresh before the next query.
  void MarkStale() { placedCount = 0; }
  /// Places one collider afresh.
  void Update(const Collider& collider);

  /// The running colliders that `area` overlaps, in the order of enabling; valid until the next call on this world.
  std::span<const Proxy* const> Overlapping(const Footprint& area, LayerMask layers);

 private:
  static bool IsLive(const Proxy& proxy) { return proxy.collider && proxy.collider.Get()->serial == proxy.serial; }
  void PlacePending();
  void Place(std::size_t index);
  void MarkCandidates(Rect area, unsigned layers);

  void Step();
  void SettleBodies();
  void StepListener(const Ref<TriggerListener>& listener);
  void FindOccupants(TriggerListener& listener);

  std::vector<Proxy> proxies;
  std::vector<float> minX, minZ, maxX, maxZ;
  std::vector<unsigned> layerBits;
  std::vector<unsigned char> isCandidate;
  std::vector<const Proxy*> found;
  std::size_t placedCount = 0;
  std::uint64_t lastSerial = 0;

  List<Ref<Body>> bodies;
  List<Ref<TriggerListener>> listeners;
  /// Of the listener in hand.
  std::vector<TriggerListener::Occupant> entered, left;
};

}  // namespace engine
