/*
 * Gathers fixed obstacles around a node and keeps the mesh built from them. The surface enabled
 * last is the one that agents and `SamplePosition` use. Its mesh is built on first demand and then
 * stays as it is until `Rebuild`.
 */
#include "engine/nav/NavSurface.h"

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

Ref<NavSurface> latestSurface;

bool IsFixedSolid(const Collider& collider) {
  const Node& node = collider.GetNode();
  return !collider.trigger && !node.GetInParent<Body>() && !node.GetInParent<NavAgent>();
}

}  // namespace

REGISTER_COMPONENT(NavSurface);

NavSurface::NavSurface() = default;
NavSurface::~NavSurface() = default;

void NavSurface::Bind(Binder& bind) { BIND_PROPERTIES(extent, clearance, obstacles); }

void NavSurface::OnEnabled() { latestSurface = this; }

// No earlier surface steps in when the latest one stops running; the answer is then null.
Ref<NavSurface> NavSurface::Active() { return latestSurface && latestSurface->IsRunning() ? latestSurface : nullptr; }

std::optional<Vec3> NavSurface::SamplePosition(Vec3 point, float maxDistance) {
  const auto surface = Active();
  const auto nearest = surface ? surface->Mesh().NearestPoint(OnGround(point), maxDistance) : std::nullopt;
  return nearest ? std::optional(AtHeight(*nearest, surface->GetNode().Position().y)) : std::nullopt;
}

void NavSurface::Rebuild() {
  const Vec3 middle = GetNode().Position();
  const Vec2 half = extent * 0.5F;
  List<Footprint> footprints;
  Physics::SyncPoses();
  // Obstacles just outside the ground still keep paths away from its edge, so the box is larger by
  // the clearance: 51 instead of 50 each way for an extent of 100.
  for (const auto& collider : Physics::OverlapBox(middle, AtHeight(half + clearance, 0), kNoRotation, obstacles)) {
    if (IsFixedSolid(*collider)) footprints.push_back(collider->GetFootprint());
  }
  // The old mesh is replaced only once the new one is complete, so it survives a build that
  // throws.
  mesh = std::make_unique<NavMesh>(Rect{OnGround(middle) - half, OnGround(middle) + half}, footprints, clearance);
}

const NavMesh& NavSurface::Mesh() {
  if (!mesh) Rebuild();
  return *mesh;
}

}  // namespace engine
