/*
 * Turns a flat rectangle and its obstacles into a Detour mesh of one tile. A grid marks the cells
 * that lie too near an obstacle, Recast builds a floor from the open ones, and that floor is
 * divided into regions, outlined and cut into polygons. Detour then packs the polygons into the
 * data that the mesh takes over. A step that fails ends the build through `Check`.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>

#include "engine/core/Error.h"

namespace engine {
namespace {

/// Cells grow beyond the finest size on large grounds, which bounds the time that a build takes.
constexpr float kFinestCell = 0.25F;
constexpr float kMostCellsAcross = 320;
constexpr float kContourErrorInCells = 0.9F;
constexpr int kLongestEdgeInCells = 48;
constexpr int kSmallestIslandInCells = 16;
constexpr int kMergedRegionInCells = 400;
constexpr int kHeadroomInCells = 4;
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Check(bool succeeded) {
  if (!succeeded) Fail("The walkable surface can't be built");
}

/// The ground as square cells, each open or blocked.
struct Grid {
  // The longer side sets the cell size: a ground of 100 by 40 gets cells of 100 / 320 = 0.3125, so
  // 320 columns and 128 rows, while one of 40 by 40 stays at 0.25 with 160 each way. Even a tiny
  // ground has one cell.
  explicit Grid(Rect ground)
      : origin(ground.min),
        cell(std::max(kFinestCell, std::max(ground.Size().x, ground.Size().y) / kMostCellsAcross)),
        columns(std::max(1, RoundToInt(ground.Size().x / cell))),
        rows(std::max(1, RoundToInt(ground.Size().y / cell))),
        isBlocked(static_cast<std::size_t>(columns) * rows, false) {}

  void Block(const Footprint& obstacle, float clearance) {
    // Half a cell more, so that rounding to cells errs on the safe side and a thin wall leaves no gaps.
    const float margin = clearance + cell / 2;
    // Only cells within the obstacle's grown bounds are tested, and the loops clip these to the
    // grid, so an obstacle may stick out of the ground.
    const Vec2 low = (obstacle.Bounds().min - margin - origin) / cell;
    const Vec2 high = (obstacle.Bounds().max + margin - origin) / cell;
    for (int row = std::max(0, FloorToInt(low.y)); row < std::min(rows, CeilToInt(high.y)); ++row) {
      for (int column = std::max(0, FloorToInt(low.x)); column < std::min(columns, CeilToInt(high.x)); ++column) {
        const Vec2 middle = origin + (Vec2(column, row) + 0.5F) * cell;
        // A circle around the cell's middle stands in for the clearance: with a clearance of 1 and
        // cells of 0.25 its radius is 1.125.
        if (Footprint::Circle(middle, margin).Overlaps(obstacle)) isBlocked[row * columns + column] = true;
      }
    }
  }

  Vec2 origin;
  float cell;
  int columns, rows;
  List<bool> isBlocked;
};

Owned<rcCompactHeightfield> LayFloor(rcContext& context, const Grid& grid) {
  // The field starts one cell below zero and each open cell is filled one cell high, which puts
  // the walkable top at height 0, where `NavMesh` searches.
  const Vec3 low = AtHeight(grid.origin, -grid.cell);
  const Vec3 high = low + Vec3(grid.columns, kHeadroomInCells, grid.rows) * grid.cell;
  const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
  Check(rcCreateHeightfield(&context, *field, grid.columns, grid.rows, &low.x, &high.x, grid.cell, grid.cell));
  for (int index = 0; index < grid.isBlocked.Count(); ++index) {
    if (grid.isBlocked[index]) continue;
    // Cells are stored row by row: with 320 columns, index 650 is column 10 of row 2. Blocked
    // cells get no span and so become holes.
    Check(rcAddSpan(&context, *field, index % grid.columns, index / grid.columns, 0, 1, RC_WALKABLE_AREA, 1));
  }
  Owned<rcCompactHeightfield> floor(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Check(rcBuildCompactHeightfield(&context, kHeadroomInCells, 1, *field, *floor));
  return floor;
}

Owned<rcPolyMesh> CutIntoPolygons(rcContext& context, rcCompactHeightfield& floor) {
  // The regions are grown from this distance field, so it has to come first. The floor needs no
  // eroding, as the grid has already applied the clearance.
  Check(rcBuildDistanceField(&context, floor));
  Check(rcBuildRegions(&context, floor, 0, kSmallestIslandInCells, kMergedRegionInCells));
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Check(rcBuildContours(&context, floor, kContourErrorInCells, kLongestEdgeInCells, *contours));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  Check(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons));
  // Detour's default filter passes only polygons with a flag set; without this, queries would find
  // nothing.
  std::fill_n(polygons->flags, polygons->npolys, kWalkable);
  return polygons;
}

// The result only points into the arrays of `polygons`, which must therefore outlive the call that
// packs them.
dtNavMeshCreateParams Describe(const rcPolyMesh& polygons) {
  dtNavMeshCreateParams tile{};
  tile.verts = polygons.verts;
  tile.vertCount = polygons.nverts;
  tile.polys = polygons.polys;
  tile.polyAreas = polygons.areas;
  tile.polyFlags = polygons.flags;
  tile.polyCount = polygons.npolys;
  tile.nvp = polygons.nvp;
  tile.cs = polygons.cs;
  tile.ch = polygons.ch;
  tile.walkableClimb = polygons.ch;
  tile.buildBvTree = true;
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  return tile;
}

}  // namespace

void BuildNavMesh(dtNavMesh& mesh, Rect ground, const List<Footprint>& obstacles, float clearance) {
  Grid grid(ground);
  for (const auto& obstacle : obstacles) grid.Block(obstacle, clearance);
  Check(grid.isBlocked.Contains(false));
  rcContext context(false);
  // The floor is a temporary that lives until this whole statement ends, long enough for the
  // cutting.
  const auto polygons = CutIntoPolygons(context, *LayFloor(context, grid));
  auto tile = Describe(*polygons);
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&tile, &data, &size));
  // The flag hands `data` to the mesh, which frees it along with the tile.
  Check(dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA)));
}

}  // namespace engine
