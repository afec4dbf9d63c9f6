#pragma once

#include <array>
#include <optional>

#include "engine/core/List.h"
#include "engine/core/Math.h"

namespace engine {

class AttributeReader;

/// The bare geometry of a primitive. Its normals, not the order of corners, say which side is the front.
struct Solid {
  struct Point {
    Vec3 position, normal;
  };
  using Triangle = std::array<int, 3>;

  int Add(Vec3 position, Vec3 normal);
  void AddQuad(int a, int b, int c, int d);
  /// A flat polygon, convex or not.
  void AddFace(const List<Vec3>& corners, Vec3 normal);
  void Transform(const Mat4& matrix);
  /// Drops triangles without area and makes the rest clockwise from the front.
  void Tidy();
  Vec3 FaceNormal(const Triangle& triangle) const;
  /// With one normal for each triangle.
  Solid Faceted() const;
  /// Inside out, with shared corners whose normals move every face outwards by about 1.
  Solid Shell() const;

  List<Point> points;
  List<Triangle> triangles;
  bool isDecal = false;
};

/// The primitive that the element's tag names, with its top along y; nothing for any other tag.
std::optional<Solid> BuildPrimitive(AttributeReader& attributes, Vec3 size);

}  // namespace engine
