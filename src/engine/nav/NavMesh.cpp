/*
 * Answers nearest-point and path queries on a Detour mesh that is built once, in the constructor.
 * Both queries first pin their points to polygons with `Locate`. A path is then a single corner if
 * a ray crosses the mesh unhindered, and otherwise comes from a polygon search whose result is
 * pulled straight.
 */
#include "engine/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/core/Error.h"
#include "engine/nav/NavMeshBuilder.h"

namespace engine {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kLongestPath = 256;
/// Most points lie on the mesh or right beside it, and a small search is much the faster.
constexpr float kCloseSearch = 0.5F;
constexpr float kSearchGrowth = 4;

const dtQueryFilter kAnyPolygon;

}  // namespace

NavMesh::NavMesh(Rect area, const List<Footprint>& obstacles, float clearance)
    : ground(area), mesh(dtAllocNavMesh(), dtFreeNavMesh), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
  // The mesh must be filled before the query is initialised on it. The query keeps a pointer to
  // the mesh and, being declared later, is freed first.
  BuildNavMesh(*mesh, ground, obstacles, clearance);
  if (dtStatusFailed(query->init(mesh.get(), kSearchNodes))) Fail("The walkable surface can't be searched");
}

std::optional<Vec2> NavMesh::NearestPoint(Vec2 point, float maxDistance) const {
  const auto spot = Locate(point, maxDistance);
  return spot ? std::optional(OnGround(spot->point)) : std::nullopt;
}

List<Vec2> NavMesh::FindPath(Vec2 start, float reach, Vec2 goal) const {
  const auto from = Locate(start, reach);
  // Clamping to the ground and searching as far as its diagonal lets a goal far outside still find
  // the mesh.
  const auto to = Locate(glm::clamp(goal, ground.min, ground.max), Length(ground.Size()));
  if (!from || !to) return {};
  List<Vec2> corners = IsInPlainSight(*from, *to) ? List<Vec2>{OnGround(to->point)} : FindCorners(*from, *to);
  // An agent that has strayed from the mesh first walks back to it, then follows the path.
  if (Distance(start, OnGround(from->point)) > kCloseSearch) corners.insert(corners.begin(), OnGround(from->point));
  return corners;
}

std::optional<NavMesh::Spot> NavMesh::Locate(Vec2 point, float maxDistance) const {
  // Written as a negation so that a NaN distance is refused along with a negative one.
  if (!std::isfinite(point.x + point.y) || !(maxDistance >= 0)) return std::nullopt;
  const Vec3 center = AtHeight(point, 0);
  for (float range = kCloseSearch;; range *= kSearchGrowth) {
    const Vec3 box(range);
    Spot spot{};
    query->findNearestPoly(&center.x, &box.x, &kAnyPolygon, &spot.polygon, &spot.point.x);
    // The box reaches beyond `range` at its corners, where a hit need not be the nearest, so the
    // next, larger box decides. With a limit of 3 the ranges are 0.5, 2 and 8.
    if (spot.polygon != 0 && Distance(point, OnGround(spot.point)) <= std::min(range, maxDistance)) return spot;
    if (range >= maxDistance) return std::nullopt;
  }
}

bool NavMesh::IsInPlainSight(const Spot& from, const Spot& to) const {
  dtRaycastHit hit{};
  query->raycast(from.polygon, &from.point.x, &to.point.x, &kAnyPolygon, 0, &hit);
  // Detour reports a fraction below 1 where a wall stops the ray, and a huge value when it
  // arrives.
  return hit.t >= 1;
}

List<Vec2> NavMesh::FindCorners(const Spot& from, const Spot& to) const {
  std::array<dtPolyRef, kLongestPath> polygons{};
  int polygonCount = 0;
  query->findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &kAnyPolygon, polygons.data(), &polygonCount,
                  kLongestPath);
  // This also moves a goal that is cut off to the edge of the last polygon.
  std::array<Vec3, kLongestPath> points;
  int pointCount = 0;
  query->findStraightPath(&from.point.x, &to.point.x, polygons.data(), polygonCount, &points[0].x, nullptr, nullptr,
                          &pointCount, kLongestPath);
  List<Vec2> corners;
  // Point 0 is the start itself, where the agent already stands.
  for (int index = 1; index < pointCount; ++index) corners.push_back(OnGround(points.at(index)));
  // A found path must not be empty, since callers take an empty one as failure.
  if (corners.empty()) corners.push_back(OnGround(from.point));
  return corners;
}

}  // namespace engine
