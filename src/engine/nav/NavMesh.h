#pragma once

#include <memory>
#include <optional>

#include "engine/core/List.h"
#include "engine/physics/Footprint.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine {

/// The polygons of a level piece of ground, and the ways across them.
class NavMesh {
 public:
  NavMesh(Rect ground, const List<Footprint>& obstacles, float clearance);

  std::optional<Vec2> NearestPoint(Vec2 point, float maxDistance) const;
  /// The corners of the way to the reachable point nearest `goal`; empty when the mesh is beyond `reach` of `start`.
  List<Vec2> FindPath(Vec2 start, float reach, Vec2 goal) const;

 private:
  struct Spot {
    unsigned polygon;
    Vec3 point;
  };
  std::optional<Spot> Locate(Vec2 point, float maxDistance) const;
  bool IsInPlainSight(const Spot& from, const Spot& to) const;
  List<Vec2> FindCorners(const Spot& from, const Spot& to) const;

  Rect ground;
  std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh;
  std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
};

}  // namespace engine
