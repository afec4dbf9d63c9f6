#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

using ColorBytes = std::array<std::uint8_t, 4>;

inline std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); }
inline ColorBytes ToBytes(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }
inline Vec4 ToVec4(Color color) { return {color.r, color.g, color.b, color.a}; }

/// Scales, then turns, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);
/// The longest that `transform` makes a unit along one of the axes.
float LargestScale(const Mat4& transform);

/// A box along the axes; empty until it is given a point.
struct Bounds {
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  Vec3 Center() const { return (min + max) * 0.5F; }
  Vec3 Size() const { return max - min; }

  Vec3 min{std::numeric_limits<float>::max()}, max{std::numeric_limits<float>::lowest()};
};

struct MeshVertex {
  Vec3 position;
  /// In an outline, where the vertex moves for an outline of width 1.
  Vec3 normal;
  ColorBytes color;
  std::uint8_t part = 0;
  // These three run from 0 to 255.
  std::uint8_t skin = 0, glow = 0, outline = 0;
};

/// Coloured triangles that are clockwise from the front. An outline is a swollen copy turned inside out.
struct Mesh {
  void Add(const MeshVertex& vertex) {
    vertices.push_back(vertex);
    bounds.Include(vertex.position);
  }
  std::uint32_t NextIndex() const { return static_cast<std::uint32_t>(vertices.size()); }
  /// Adds a copy of `other` as one rigid part.
  void Append(const Mesh& other, const Mat4& transform);
  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices, outlineIndices;
  Bounds bounds;
};

}  // namespace engine
