/*
 * Paints flat land as coloured triangles, sorted into a grid of chunk meshes that the frame
 * receives as scenery. Bind collects patches, roads and scattered props in the plan, and the first
 * Draw builds the chunks from them; later draws reuse these, so a change to the plan after that
 * doesn't show. Build goes from tiles through patches and roads to props, with a shared height
 * that rises coat by coat. Patches and props draw from one random stream, so their order also
 * decides where things land.
 */
#include "engine/render/Ground.h"

#include "engine/core/Random.h"
#include "engine/render/Emitter.h"
#include "engine/render/FieldFrame.h"
#include "engine/render/ModelData.h"
#include "engine/scene/AttributeReader.h"

namespace engine {
namespace {

/// The land is culled in squares of this width.
constexpr float kChunkWidth = 12;
/// Each coat of paint lies this much above the one before, and all lie below 0.
constexpr float kCoat = 0.002F;
constexpr float kEdgeWidth = 0.55F;
constexpr float kRoadStep = 4;
constexpr float kDashWidth = 0.3F;
constexpr int kBlobSides = 18;
constexpr int kMostStrewn = 20000;
constexpr float kMostTiles = 400;

// A `count` of 0 means a single patch at `at`; above 0 it is how many copies are strewn over the
// ground at random places and sizes.
struct Patch {
  Vec2 at, radius;
  Color color, edge;
  float rough;
  int count;
  bool isBare;
};

struct Road {
  List<Vec2> points;
  float width;
  Color color, edge, dashes;
};

struct Scatter {
  ModelFile model;
  int count;
  Vec2 scales, at, area;
};

// AddTriangle skips a colour without alpha, so an edge or dashes left at this make no triangles.
constexpr Color kNone{0, 0, 0, 0};

Patch ReadPatch(AttributeReader& attributes) {
  return {attributes.Take("at", Vec2(0)),     attributes.Require<Vec2>("radius"),
          attributes.Require<Color>("color"), attributes.Take("edge", kNone),
          attributes.Take("rough", 0.2F),     attributes.TakeWithin("count", 0, 0, kMostStrewn),
          attributes.Take("bare", false)};
}

Road ReadRoad(AttributeReader& attributes) {
  return {attributes.RequirePoints(2), attributes.Take("width", 6.0F), attributes.Require<Color>("color"),
          attributes.Take("edge", kNone), attributes.Take("dashes", kNone)};
}

Scatter ReadScatter(AttributeReader& attributes) {
  return {attributes.Require<ModelFile>("model"), attributes.TakeWithin("count", 1, 0, kMostStrewn),
          attributes.Take("scales", Vec2(1)), attributes.Take("at", Vec2(0)), attributes.Take("area", Vec2(0))};
}

template <class Item>
auto ReadInto(std::vector<Item>& items, Item (*read)(AttributeReader&)) {
  return [&items, read](const Element& element) {
    AttributeReader attributes(element);
    items.push_back(read(attributes));
    attributes.Finish();
  };
}

float DistanceToSegment(Vec2 point, Vec2 a, Vec2 b) {
  // Projects the point onto the line: for (3, 4) and a segment from (0, 0) to (10, 0) the share is
  // 30 / 100 = 0.3, the nearest point (3, 0) and the distance 4.
  return Distance(point, Lerp(a, b, glm::dot(point - a, b - a) / glm::dot(b - a, b - a)));
}

/// The same number from 0 to 1 for the same cell.
float Noise(int x, int z, int salt) {
  // A negative coordinate wraps round in the unsigned type, always in the same way. `salt` gives
  // one cell several numbers: 0 and 1 shift a tile's corner, 2 and 3 shade its halves.
  const auto cell = static_cast<std::uint64_t>(x) * 7919 + static_cast<std::uint64_t>(z) * 1299709;
  return RandomStream(RandomStream(cell).Next() + static_cast<std::uint64_t>(salt)).Float(0, 1);
}

}  // namespace

/// What the layout asks for, and the triangles made from it when the ground is first drawn.
struct GroundPlan {
  void Build(Vec2 area, float tile, const List<Color>& colors);

  std::vector<Patch> patches;
  std::vector<Road> roads;
  std::vector<Scatter> scatters;
  std::map<std::pair<int, int>, std::shared_ptr<Mesh>> chunks;

 private:
  Mesh& ChunkAt(Vec2 point);
  Vec2 PointIn(Vec2 area) { return Vec2{random.Float(-0.5F, 0.5F), random.Float(-0.5F, 0.5F)} * area; }
  void AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
  void AddTiles(Vec2 area, float tile, const List<Color>& colors);
  void AddBlob(Vec2 center, Vec2 radius, float rough, int shape, Color color);
  void AddPatch(const Patch& patch, Vec2 area);
  void AddStrip(Vec2 from, Vec2 to, float width, float share, Color color);
  void AddRoads();
  void AddScatter(const Scatter& scatter, Vec2 area);
  bool IsBare(Vec2 point, float margin) const;

  RandomStream random;
  float height = 0;
};

void GroundPlan::Build(Vec2 area, float tile, const List<Color>& colors) {
  constexpr int kRoadCoats = 3;
  // The tiles lie lowest, each patch takes two coats for its edge and fill, and the roads take
  // three. With 2 patches that makes 7 coats: the tiles lie at -0.014, the patches end at -0.006
  // and the roads climb from there.
  height = -kCoat * static_cast<float>(2 * patches.size() + kRoadCoats);
  AddTiles(area, tile, colors);
  for (const Patch& patch : patches) AddPatch(patch, area);
  AddRoads();
  for (const Scatter& scatter : scatters) AddScatter(scatter, area);
}

Mesh& GroundPlan::ChunkAt(Vec2 point) {
  // Rounding down, not towards zero, keeps the chunks beside the origin apart: -1 falls in chunk
  // -1 and 1 in chunk 0. The `y` of a ground point is z in the world.
  auto& chunk = chunks[{FloorToInt(point.x / kChunkWidth), FloorToInt(point.y / kChunkWidth)}];
  if (!chunk) chunk = std::make_shared<Mesh>();
  return *chunk;
}

void GroundPlan::AddTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
  if (color.a <= 0) return;
  // Callers may give the corners in either direction; the swap turns them all the same way round,
  // as culling by winding needs. The middle picks the chunk, so a triangle may reach over its
  // chunk's border.
  if ((b - a).x * (c - a).y > (b - a).y * (c - a).x) std::swap(b, c);
  Mesh& chunk = ChunkAt((a + b + c) / 3.0F);
  for (const Vec2& corner : {a, b, c}) {
    chunk.indices.push_back(chunk.NextIndex());
    chunk.Add({.position = {corner.x, height, corner.y}, .normal = kUp, .color = ToBytes(color), .glow = 255});
  }
}

void GroundPlan::AddTiles(Vec2 area, float tile, const List<Color>& colors) {
  const auto corner = [&](int x, int z) {
    // The noise shifts a corner by at most 0.275 of a tile each way, or 1.375 for a tile of 5, so
    // neighbouring corners can't change places. Tiles that share a corner compute the same point,
    // which leaves no gaps.
    return (Vec2(x, z) + (Vec2(Noise(x, z, 0), Noise(x, z, 1)) - 0.5F) * 0.55F) * tile - area / 2.0F;
  };
  for (int x = 0; x < CeilToInt(area.x / tile); ++x) {
    for (int z = 0; z < CeilToInt(area.y / tile); ++z) {
      const Vec2 at = Vec2(x, z) * tile;
      // A slow wave between 0 and 1 makes the colours drift across the land; `shade` then mixes in
      // the noise of the tile's half, so that a swell of 0.5 with noise 1 gives 0.7.
      const float swell = 0.5F + std::sin(at.x * 0.13F + std::sin(at.y * 0.09F) * 2) * std::cos(at.y * 0.11F) / 2;
      const auto shade = [&](int half) { return SampleEvenly(colors, Lerp(swell, Noise(x, z, 2 + half), 0.4F), {}); };
      AddTriangle(corner(x, z), corner(x + 1, z), corner(x + 1, z + 1), shade(0));
      AddTriangle(corner(x, z), corner(x + 1, z + 1), corner(x, z + 1), shade(1));
    }
  }
}

void GroundPlan::AddBlob(Vec2 center, Vec2 radius, float rough, int shape, Color color) {
  const auto rim = [&](int side) {
    const float angle = 2 * kPi * static_cast<float>(side % kBlobSides) / kBlobSides;
    // Side 18 wraps to side 0, so the rim closes. `wave` stays within 1.1 either way, which at a
    // `rough` of 0.2 moves the rim by at most 15.4% of the radius. The same `shape` and `rough`
    // give the same waves, so an edge follows its fill.
    const float wave = std::sin(angle * 3 + Noise(shape, 0, 0) * 6) * 0.6F + Noise(shape, side % kBlobSides, 1) - 0.5F;
    return center + Vec2(std::cos(angle), std::sin(angle)) * radius * (1 + wave * rough * 0.7F);
  };
  for (int side = 0; side < kBlobSides; ++side) AddTriangle(center, rim(side), rim(side + 1), color);
}

void GroundPlan::AddPatch(const Patch& patch, Vec2 area) {
  const float below = height;
  for (int copy = 0; copy < std::max(patch.count, 1); ++copy) {
    const Vec2 center = patch.count > 0 ? PointIn(area) : patch.at;
    const Vec2 radius = patch.radius * (patch.count > 0 ? random.Float(0.6F, 1.2F) : 1);
    const int shape = random.Int(0, kMostStrewn);
    // Each copy starts again from `below`, so a patch uses two coats whatever its count, as Build
    // reckons. Where copies overlap, the fills lie above all the edges and run together.
    height = below + kCoat;
    AddBlob(center, radius + kEdgeWidth, patch.rough, shape, patch.edge);
    height += kCoat;
    AddBlob(center, radius, patch.rough, shape, patch.color);
  }
}

/// A strip in short pieces, so that each can be culled; `share` of every piece is painted.
void GroundPlan::AddStrip(Vec2 from, Vec2 to, float width, float share, Color color) {
  // A stretch of 10 gives 3 pieces of 3.33. At least one piece keeps the division below from being
  // by zero when both ends coincide.
  const int pieces = Clamp(CeilToInt(Distance(from, to) / kRoadStep), 1, kMostStrewn);
  const Vec2 step = (to - from) / static_cast<float>(pieces), side = Normalized(Vec2(step.y, -step.x)) * (width / 2);
  const auto at = [&](int piece, float part) { return from + step * (static_cast<float>(piece) + part); };
  for (int piece = 0; piece < pieces; ++piece) {
    // The painted part sits in the middle of its piece: a share of 0.45 runs from 0.275 to 0.725,
    // and a share of 1 leaves no gaps.
    const Vec2 a = at(piece, (1 - share) / 2), b = at(piece, (1 + share) / 2);
    AddTriangle(a - side, a + side, b + side, color);
    AddTriangle(a - side, b + side, b - side, color);
  }
}

/// All edges come before all surfaces, so that roads join where they cross.
void GroundPlan::AddRoads() {
  const auto coat = [this](auto widthOf, float share, Color Road::* color) {
    height += kCoat;
    for (const Road& road : roads) {
      for (int i = 0; i < road.points.Count(); ++i) {
        if (i > 0) AddStrip(road.points[i - 1], road.points[i], widthOf(road), share, road.*color);
        // Discs round off the bends and ends of a solid coat; dashes go without, or a dot would
        // appear at each point.
        if (share == 1) AddBlob(road.points[i], Vec2(widthOf(road) / 2), 0, 0, road.*color);
      }
    }
  };
  coat([](const Road& road) { return road.width + 2 * kEdgeWidth; }, 1, &Road::edge);
  coat([](const Road& road) { return road.width; }, 1, &Road::color);
  coat([](const Road&) { return kDashWidth; }, 0.45F, &Road::dashes);
}

bool GroundPlan::IsBare(Vec2 point, float margin) const {
  for (const Road& road : roads) {
    for (int i = 1; i < road.points.Count(); ++i) {
      if (DistanceToSegment(point, road.points[i - 1], road.points[i]) < road.width / 2 + margin) return true;
    }
  }
  return std::ranges::any_of(patches, [&](const Patch& patch) {
    // Dividing by the radii turns the ellipse into a circle of radius 1. They are first widened by
    // the roughness and the margin.
    return patch.isBare && Length((point - patch.at) / (patch.radius * (1 + patch.rough) + margin)) < 1;
  });
}

void GroundPlan::AddScatter(const Scatter& scatter, Vec2 area) {
  if (!scatter.model) return;
  for (int copy = 0; copy < scatter.count; ++copy) {
    const Vec2 point = scatter.at + PointIn(scatter.area == Vec2(0) ? area : scatter.area);
    const float scale = random.Float(scatter.scales.x, scatter.scales.y), yaw = random.Float(0, 360);
    // The random numbers are drawn before this test, so a prop dropped here doesn't move those
    // after it. `count` is therefore an upper limit.
    if (IsBare(point, kEdgeWidth + scatter.model->mesh.bounds.Size().x * scale / 2)) continue;
    ChunkAt(point).Append(scatter.model->mesh, Compose({point.x, 0, point.y}, AngleAxis(yaw, kUp), Vec3(scale)));
  }
}

REGISTER_COMPONENT(Ground);

Ground::Ground() : plan(std::make_unique<GroundPlan>()) {}
Ground::~Ground() = default;

void Ground::Bind(Binder& bind) {
  BIND_PROPERTIES(area, tile, colors);
  bind.Data("Patch", ReadInto(plan->patches, ReadPatch));
  bind.Data("Road", ReadInto(plan->roads, ReadRoad));
  bind.Data("Scatter", ReadInto(plan->scatters, ReadScatter));
}

void Ground::Draw(FieldFrame& frame) {
  // Tiles grow until at most 400 span a side: an area 4000 wide with a `tile` of 5 gets tiles of
  // 10.
  if (plan->chunks.empty()) plan->Build(area, std::max({tile, area.x / kMostTiles, area.y / kMostTiles}), colors);
  for (const auto& [place, chunk] : plan->chunks) frame.AddScenery(chunk);
}

}  // namespace engine
