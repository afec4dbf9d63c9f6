#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Walks its node over the `NavSurface` and turns it the way it goes. Disabling it drops its path.
class NavAgent final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnEnabled() override;
  void OnDisabled() override { ResetPath(); }

  /// Running, and on or close beside walkable ground.
  bool IsOnMesh() const;
  /// Plans at once, to the reachable point nearest to `goal`. False, and no path, unless `IsOnMesh`.
  bool SetDestination(Vec3 goal);
  /// The end of the path, or the node's position when there is none.
  Vec3 Destination() const;
  /// True from `SetDestination` until the frame in which the agent comes within its stopping distance.
  bool HasPath() const { return !corners.empty(); }
  void ResetPath();
  float RemainingDistance() const;
  Vec3 Velocity() const { return velocity; }

  float speed = 3.5F;
  /// In degrees a second.
  float turnSpeed = 540;
  float stoppingDistance = 0;
  /// Holds the agent where it is, with its path.
  bool isStopped = false;
  /// Agents that keep apart ease away from each other until their radii no longer overlap; it is for a few dozen.
  bool keepsApart = false;
  float radius = 0.5F;

 private:
  friend class NavCrowd;

  Vec2 Here() const;
  bool Plan();
  void Walk(float seconds);
  Vec2 Advance(Vec2 from, float distance);
  void TurnTowards(Vec2 direction, float seconds);
  void MoveTo(Vec2 point);

  Vec2 goal{0};
  /// Those still ahead, the nearest first.
  List<Vec2> corners;
  /// Where the agent last left its node, and how far others have moved it since the path was planned.
  Vec2 lastPosition{0};
  float drift = 0;
  Vec3 velocity{0};
  bool isListed = false;
};

}  // namespace engine
