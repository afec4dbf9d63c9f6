#pragma once

#include "engine/core/List.h"
#include "engine/physics/Footprint.h"

class dtNavMesh;

namespace engine {

/// Fills `mesh` with the ground that is at least `clearance` from every obstacle; throws when there is none.
void BuildNavMesh(dtNavMesh& mesh, Rect ground, const List<Footprint>& obstacles, float clearance);

}  // namespace engine
