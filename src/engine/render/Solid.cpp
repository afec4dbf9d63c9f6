/*
 * Builds and reworks indexed triangles. The Add methods append points and triangles without regard
 * to corner order; Tidy later settles the order by the points' normals, so those must be right by
 * then. Faceted and Shell derive new solids from FaceNormal, which follows the corner order, and
 * therefore want a tidied solid. Both leave the source unchanged.
 */
#include <glm/matrix.hpp>
#include <numeric>

#include "engine/render/Primitives.h"

namespace engine {
namespace {

constexpr float kTiny = 1e-4F;
/// At a sharper corner than this cosine allows, an outline thins instead of growing a spike.
constexpr float kSharpestMitre = 0.6F;

// Twice the area of the triangle times the normal's length, positive when a, b, c turn about the
// normal.
float Turn(Vec3 a, Vec3 b, Vec3 c, Vec3 normal) { return glm::dot(glm::cross(b - a, c - a), normal); }

/// The normal about which the corners turn positively.
Vec3 WindingNormal(const List<Vec3>& corners) {
  // The cross products add up to twice the area along the normal, for concave outlines too and
  // wherever the origin lies.
  Vec3 sum(0);
  for (int i = 0; i < corners.Count(); ++i) sum += glm::cross(corners[i], corners[(i + 1) % corners.Count()]);
  return sum;
}

bool IsEar(const List<Vec3>& corners, const List<int>& left, Solid::Triangle ear, Vec3 normal) {
  const Vec3 &a = corners[ear[0]], &b = corners[ear[1]], &c = corners[ear[2]];
  // An ear bends outwards and holds none of the other remaining corners. Corners are compared by
  // position, so duplicates of its own don't block it; others on its border do.
  return Turn(a, b, c, normal) > 0 && std::ranges::none_of(left, [&](int other) {
           const Vec3& p = corners[other];
           return p != a && p != b && p != c && Turn(a, b, p, normal) >= 0 && Turn(b, c, p, normal) >= 0 &&
                  Turn(c, a, p, normal) >= 0;
         });
}

Vec3 Mitre(const List<Vec3>& faceNormals) {
  const Vec3 direction = Normalized(std::accumulate(faceNormals.begin(), faceNormals.end(), Vec3(0)));
  float cosine = 1;
  for (const Vec3& normal : faceNormals) cosine = std::min(cosine, glm::dot(direction, normal));
  // Dividing by the cosine moves each face out by 1: two faces at a right angle give a length of
  // 1.41. A cube's corner, with cosine 0.577, is held to 1 / 0.6 = 1.67 instead of 1.73.
  return direction / std::max(cosine, kSharpestMitre);
}

}  // namespace

int Solid::Add(Vec3 position, Vec3 normal) {
  points.push_back({position, Normalized(normal)});
  return points.Count() - 1;
}

void Solid::AddQuad(int a, int b, int c, int d) {
  triangles.push_back({a, b, c});
  triangles.push_back({a, c, d});
}

void Solid::AddFace(const List<Vec3>& corners, Vec3 normal) {
  const int first = points.Count();
  for (const Vec3& corner : corners) Add(corner, normal);
  // Ears are judged by the corners' own winding, not by `normal`, which may point the other way:
  // Prism passes its front and back in the same order with opposite normals.
  const Vec3 winding = WindingNormal(corners);
  List<int> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  // Cuts off one ear at a time, so 5 corners give 3 triangles. `misses` counts the corners refused
  // since the last cut; once all that remain have failed, the next is cut regardless, so the loop
  // ends.
  for (int at = 0, misses = 0; left.Count() >= 3; at = (at + 1) % left.Count()) {
    const Triangle ear{left[(at + left.Count() - 1) % left.Count()], left[at], left[(at + 1) % left.Count()]};
    // A polygon that crosses itself may have no ear; then any corner will do.
    if (!IsEar(corners, left, ear, winding) && ++misses <= left.Count()) continue;
    triangles.push_back({first + ear[0], first + ear[1], first + ear[2]});
    left.RemoveAt(at);
    misses = 0;
  }
}

void Solid::Transform(const Mat4& matrix) {
  // The cofactors turn normals even where the matrix flattens and so has no inverse.
  const glm::mat3 m(matrix);
  const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
  // A mirroring matrix also flips the cofactors. Mirroring x would turn an upward normal
  // downwards; the sign turns it back.
  const float side = glm::determinant(m) < 0 ? -1 : 1;
  for (Point& point : points) {
    const Vec3 normal = cofactors * point.normal * side;
    // Normalizing a zero vector would give NaN, so it stays zero.
    point = {matrix * Vec4(point.position, 1), normal == Vec3(0) ? normal : glm::normalize(normal)};
  }
}

Vec3 Solid::FaceNormal(const Triangle& triangle) const {
  const Vec3 origin = points[triangle[0]].position;
  const Vec3 normal = glm::cross(points[triangle[1]].position - origin, points[triangle[2]].position - origin);
  // Zero marks a triangle with practically no area, which is what Tidy looks for.
  return Length(normal) > kTiny * kTiny * 10 ? glm::normalize(normal) : Vec3(0);
}

void Solid::Tidy() {
  std::erase_if(triangles, [this](const Triangle& triangle) { return FaceNormal(triangle) == Vec3(0); });
  for (Triangle& triangle : triangles) {
    const Vec3 front = points[triangle[0]].normal + points[triangle[1]].normal + points[triangle[2]].normal;
    if (glm::dot(FaceNormal(triangle), front) < 0) std::swap(triangle[1], triangle[2]);
  }
}

Solid Solid::Faceted() const {
  Solid faceted{.isDecal = isDecal};
  for (Triangle triangle : triangles) {
    const Vec3 normal = FaceNormal(triangle);
    // Every triangle gets three points of its own, so 12 triangles make 36 points.
    for (int& corner : triangle) corner = faceted.Add(points[corner].position, normal);
    faceted.triangles.push_back(triangle);
  }
  return faceted;
}

Solid Solid::Shell() const {
  Solid shell;
  List<List<Vec3>> faceNormals;
  const auto weld = [&](Vec3 position) {
    for (int index = 0; index < shell.points.Count(); ++index) {
      if (Distance(shell.points[index].position, position) < kTiny) return index;
    }
    // Grows in step with the shell's points, as both share an index. The upward normal is only a
    // placeholder until Mitre replaces it.
    faceNormals.emplace_back();
    return shell.Add(position, kUp);
  };
  for (Triangle triangle : triangles) {
    const Vec3 normal = FaceNormal(triangle);
    for (int& corner : triangle) {
      corner = weld(points[corner].position);
      const auto isSame = [normal](Vec3 known) { return glm::dot(known, normal) > 1 - kTiny; };
      // Counts each direction once, so a flat side made of two triangles weighs no more than one.
      if (std::ranges::none_of(faceNormals[corner], isSame)) faceNormals[corner].push_back(normal);
    }
    // Swapping two corners turns the triangle inside out.
    shell.triangles.push_back({triangle[0], triangle[2], triangle[1]});
  }
  // Set directly, because Add would normalize away the length that carries the offset; Transform
  // would do so too.
  for (int index = 0; index < shell.points.Count(); ++index) shell.points[index].normal = Mitre(faceNormals[index]);
  return shell;
}

}  // namespace engine
