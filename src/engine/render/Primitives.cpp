/*
 * Turns an element's tag, attributes and size into a Solid. BuildPrimitive finds the builder by
 * tag. Round shapes describe a profile about 1 unit large, which Revolve turns about the y axis
 * and Scaled stretches to the size; flat outlines go through Prism instead. Torus and Box work in
 * final units from the start, so that tube thickness and bevel are not stretched. Corner order is
 * not kept uniform here, so each builder must supply normals that point outwards.
 */
#include "engine/render/Primitives.h"

#include "engine/render/Mesh.h"
#include "engine/scene/AttributeReader.h"

namespace engine {
namespace {

constexpr int kMostSides = 64;
/// The cosine of the bend in a profile beyond which it is shaded as an edge.
constexpr float kCrease = 0.45F;

int TakeSides(AttributeReader& attributes, int fallback = 6) {
  return attributes.TakeWithin("sides", fallback, 3, kMostSides);
}

Solid Scaled(Solid solid, Vec3 size) {
  solid.Transform(Compose(Vec3(0), kNoRotation, size));
  return solid;
}

/// A regular polygon in the x-z plane with a flat side to the front, stretched to reach 1 along both axes.
List<Vec3> Circle(int sides) {
  List<Vec3> corners;
  // The y of 1 keeps the division below from being 0 / 0, since the corners have no height.
  Vec3 reach(0, 1, 0);
  for (int side = 0; side < sides; ++side) {
    // The half step puts an edge, not a corner, at the front. Four sides give 45, 135, 225 and 315
    // degrees, whose corners at 0.707 are then stretched to 1, a full square.
    const float angle = 2 * kPi * (static_cast<float>(side) + 0.5F) / static_cast<float>(sides);
    reach = glm::max(reach, glm::abs(corners.emplace_back(std::sin(angle), 0, std::cos(angle))));
  }
  for (Vec3& corner : corners) corner /= reach;
  return corners;
}

void AddLid(Solid& solid, List<Vec3> circle, Vec2 rim, Vec3 normal) {
  // A profile that ends on the axis closes itself and needs no lid.
  if (rim.x <= 0) return;
  for (Vec3& corner : circle) corner = corner * rim.x + kUp * rim.y;
  solid.AddFace(circle, normal);
}

List<int> AddRing(Solid& solid, const List<Vec3>& circle, Vec2 point, Vec2 normal) {
  List<int> ring;
  for (const Vec3& corner : circle) {
    // Stretching leaves corners longer than 1, as (1, 0, 1) for a square, so the direction is
    // normalized before it is weighed against the upward part.
    ring.push_back(solid.Add(corner * point.x + kUp * point.y, Normalized(corner) * normal.x + kUp * normal.y));
  }
  return ring;
}

/// Turns a profile of (radius, y), from the bottom up, about the y axis.
Solid Revolve(const List<Vec2>& profile, int sides, bool hasLids, float crease = kCrease) {
  const auto normalOf = [&profile](int band) {
    // Turns the band's direction to the right: a band going straight up, (0, 1), faces outwards,
    // (1, 0). A profile listed from the top down would face inwards.
    const Vec2 along = profile[band + 1] - profile[band];
    return Normalized(Vec2(along.y, -along.x));
  };
  const List<Vec3> circle = Circle(sides);
  Solid solid;
  List<int> below = AddRing(solid, circle, profile[0], normalOf(0));
  for (int band = 0; band + 1 < profile.Count(); ++band) {
    const Vec2 own = normalOf(band), next = band + 2 < profile.Count() ? normalOf(band + 1) : own;
    // The top band compares with itself and so counts as smooth. A crease of -1 smooths all but a
    // complete reversal.
    const bool isSmooth = glm::dot(own, next) > crease;
    const List<int> above = AddRing(solid, circle, profile[band + 1], isSmooth ? own + next : own);
    for (int i = 0; i < sides; ++i) solid.AddQuad(below[i], below[(i + 1) % sides], above[(i + 1) % sides], above[i]);
    // At an edge a second ring lies in the same place with the next band's normal, so shading
    // breaks there; a smooth bend shares one ring with the sum of both normals.
    below = isSmooth ? above : AddRing(solid, circle, profile[band + 1], next);
  }
  if (hasLids) AddLid(solid, circle, profile.front(), -kUp);
  if (hasLids) AddLid(solid, circle, profile.back(), kUp);
  return solid;
}

Solid Frustum(AttributeReader& attributes, Vec3 size, float taper) {
  const List<Vec2> profile{{0.5F, -0.5F}, {0.5F * taper, 0.5F}};
  return Scaled(Revolve(profile, TakeSides(attributes), !attributes.Take("open", false)), size);
}

Solid Cylinder(AttributeReader& attributes, Vec3 size) {
  return Frustum(attributes, size, attributes.Take("taper", 1.0F));
}

// A taper of 0 brings the top to a point, where AddLid adds nothing.
Solid Cone(AttributeReader& attributes, Vec3 size) { return Frustum(attributes, size, 0); }

Solid Sphere(AttributeReader& attributes, Vec3 size) {
  const int rings = attributes.TakeWithin("rings", 4, 2, kMostSides);
  // `cut` is the share of the height that is kept, from the top down: 1 sweeps 180 degrees, and
  // 0.5 sweeps 90 and leaves the upper half. The rest is not moved or stretched to fill the size.
  const float sweep = std::acos(1 - 2 * attributes.TakeWithin("cut", 1.0F, 0.05F, 1));
  List<Vec2> profile;
  for (int ring = rings; ring >= 0; --ring) {
    const float angle = sweep * static_cast<float>(ring) / static_cast<float>(rings);
    // The sine of a rounded pi is only nearly 0; an exact 0 closes the pole and lets AddLid skip
    // it.
    profile.emplace_back(angle > kPi - 1e-3F ? 0 : std::sin(angle) / 2, std::cos(angle) / 2);
  }
  return Scaled(Revolve(profile, TakeSides(attributes), !attributes.Take("open", false), -1), size);
}

Solid Capsule(AttributeReader& attributes, Vec3 size) {
  // The share of the height that half the width takes up, at most half: a size of (1, 4, 1) gives
  // 0.125.
  const float cap = std::min(0.5F, std::max(size.x, size.z) / (2 * size.y));
  const float shoulder = 0.5F - cap * 0.7F;
  // The minimum and maximum keep the two widest rings in order on a squat capsule: at a cap of 0.5
  // they lie at 0 and 0.01 instead of crossing.
  const List<Vec2> profile{{0, -0.5F},
                           {0.42F, cap * 0.4F - 0.5F},
                           {0.5F, std::min(0.0F, cap - shoulder)},
                           {0.5F, std::max(0.01F, shoulder - cap)},
                           {0.42F, 0.5F - cap * 0.4F},
                           {0, 0.5F}};
  return Scaled(Revolve(profile, TakeSides(attributes), false, -1), size);
}

Solid Lathe(AttributeReader& attributes, Vec3 size) {
  const List<Vec2> profile = attributes.RequirePoints(2);
  return Scaled(Revolve(profile, TakeSides(attributes), !attributes.Take("open", false)), size);
}

Solid Disc(AttributeReader& attributes, Vec3 size) {
  Solid solid{.isDecal = true};
  AddLid(solid, Circle(TakeSides(attributes)), {0.5F, 0}, kUp);
  // The disc lies at y = 0, so its height has no effect.
  return Scaled(solid, {size.x, 1, size.z});
}

Solid Torus(AttributeReader& attributes, Vec3 size) {
  const int sides = TakeSides(attributes, 8), rings = attributes.TakeWithin("rings", 3, 3, kMostSides);
  // `thickness` is the tube's full width in final units, so by default a ring 10 wide has a tube
  // of radius 1.
  const float tube = attributes.Take("thickness", size.x / 5) / 2, arc = attributes.Take("arc", 360.0F) * kDegToRad;
  Solid solid;
  for (int side = 0; side <= sides; ++side) {
    // The arc is centred on the front: 180 degrees run from -90 to 90.
    const float angle = arc * (static_cast<float>(side) / static_cast<float>(sides) - 0.5F);
    const Vec3 outward(std::sin(angle), 0, std::cos(angle));
    for (int ring = 0; ring < rings; ++ring) {
      const float around = 2 * kPi * static_cast<float>(ring) / static_cast<float>(rings);
      const Vec3 normal = outward * std::cos(around) + kUp * std::sin(around);
      // The tube's centre line follows half the size, so the ring reaches one tube radius beyond
      // it.
      const int here = solid.Add(outward * size / 2.0F + normal * tube, normal);
      // The next point around the tube, wrapping to the first: with 3 rings, the point after ring
      // 2 is here - 2. The previous cross-section lies `rings` points back, hence none for side 0.
      const int beside = here - ring + (ring + 1) % rings;
      if (side > 0) solid.AddQuad(here - rings, beside - rings, beside, here);
    }
  }
  return solid;
}

Solid Prism(const List<Vec2>& outline, float depth) {
  Solid solid{.isDecal = depth <= 0};
  const Vec3 half = kForward * depth / 2.0F;
  List<Vec3> front, back;
  float area = 0;
  for (int i = 0; i < outline.Count(); ++i) {
    front.push_back(Vec3(outline[i], 0) + half);
    back.push_back(Vec3(outline[i], 0) - half);
    // Sums twice the signed area, positive when the outline runs counterclockwise as seen from the
    // front. The walls need it to find their outer side whichever way the points were listed.
    area += glm::cross(Vec3(outline[i], 0), Vec3(outline[(i + 1) % outline.Count()], 0)).z;
  }
  solid.AddFace(front, kForward);
  if (solid.isDecal) return solid;
  solid.AddFace(back, -kForward);
  for (int i = 0; i < outline.Count(); ++i) {
    const int j = (i + 1) % outline.Count();
    // Crossing an edge with the forward axis gives its right-hand side: for a counterclockwise
    // outline the bottom edge (1, 0, 0) yields (0, -1, 0), which is outwards.
    const Vec3 normal = glm::cross(front[j] - front[i], area > 0 ? kForward : -kForward);
    solid.AddFace({front[i], front[j], back[j], back[i]}, normal);
  }
  return solid;
}

Solid Extrude(AttributeReader& attributes, Vec3 size) {
  const List<Vec2> outline = attributes.RequirePoints(3);
  return Scaled(Prism(outline, attributes.Take("depth", 0.0F)), size);
}

Solid Wedge(AttributeReader&, Vec3 size) {
  Solid solid = Prism({{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}}, 1);
  // The outline rises along x; a quarter turn makes the slope run along z and the depth of 1
  // become the width.
  solid.Transform(glm::mat4_cast(AngleAxis(90, kUp)));
  return Scaled(solid, size);
}

/// Six faces that stop `bevel` short of the edges, and the strips and corners between them.
Solid BevelledBox(Vec3 size, float bevel) {
  Solid solid;
  // The point of a corner, whose three bits are its sides, on the face across `axis`.
  const auto at = [](int corner, int axis) { return corner * 3 + axis; };
  for (int corner = 0; corner < 8; ++corner) {
    // Corner 5, binary 101, has the signs (1, -1, 1). With size 2 and bevel 0.25, the point of
    // corner 7 on the x face is (1, 0.75, 0.75).
    const Vec3 sign = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0F - 1.0F;
    for (const Vec3& axis : {kRight, kUp, kForward})
      solid.Add(sign * (size / 2.0F - (1.0F - axis) * bevel), sign * axis);
    // With a bevel of 0 the three points coincide, and corners and strips have no area; Tidy drops
    // such triangles.
    solid.triangles.push_back({at(corner, 0), at(corner, 1), at(corner, 2)});
  }
  for (int axis = 0; axis < 3; ++axis) {
    const int u = (axis + 1) % 3, v = (axis + 2) % 3, along = 1 << axis;
    // The two opposite faces across `axis`, whose corners differ in the bits of u and v.
    for (const int c : {0, along}) {
      solid.AddQuad(at(c, axis), at(c | 1 << u, axis), at(c | 1 << u | 1 << v, axis), at(c | 1 << v, axis));
    }
    // The four edges parallel to `axis`, each bridged by a strip from the u face to the v face.
    for (const int c : {0, 1 << u, 1 << v, 1 << u | 1 << v}) {
      solid.AddQuad(at(c, u), at(c | along, u), at(c | along, v), at(c, v));
    }
  }
  return solid;
}

Solid Box(AttributeReader& attributes, Vec3 size) {
  Solid solid = BevelledBox(size, attributes.TakeWithin("bevel", 0.0F, 0, std::min({size.x, size.y, size.z}) / 2));
  const Vec2 taper = attributes.Take("taper", Vec2(1)), shift = attributes.Take("shift", Vec2(0));
  for (auto& [position, normal] : solid.points) {
    // Runs from 0 at the bottom to 1 at the top, so the base stays put. With a taper of 0.5, a top
    // corner at x = 1 leans by -0.5 and ends at 0.5.
    const float height = position.y / size.y + 0.5F;
    const Vec2 plan(position.x, position.z), lean = plan * (taper - 1.0F) + shift;
    position += Vec3(lean.x, 0, lean.y) * height;
    // Tilts the normal with its wall: a normal of (1, 0, 0), a lean of -0.5 and a height of 2 add
    // 0.25 upwards before normalizing.
    normal = Normalized(normal - kUp * glm::dot(Vec2(normal.x, normal.z), lean) / size.y);
  }
  return solid;
}

}  // namespace

std::optional<Solid> BuildPrimitive(AttributeReader& attributes, Vec3 size) {
  static const std::map<std::string, Solid (*)(AttributeReader&, Vec3)> kBuilders{
      {"Box", Box},         {"Wedge", Wedge}, {"Sphere", Sphere}, {"Cylinder", Cylinder}, {"Cone", Cone},
      {"Capsule", Capsule}, {"Lathe", Lathe}, {"Torus", Torus},   {"Disc", Disc},         {"Extrude", Extrude}};
  const auto found = kBuilders.find(attributes.Tag());
  if (found == kBuilders.end()) return std::nullopt;
  // Discs and rings have no height, so theirs may be written as 0.
  constexpr float kThinnest = 0.001F;
  // Box and Capsule divide by the height, so it must not reach them as 0.
  return found->second(attributes, glm::max(size, kThinnest));
}

}  // namespace engine
