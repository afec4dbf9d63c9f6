#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {

/// A point's place on the ground plane: its x and z.
inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float y) { return {point.x, y, point.y}; }

/// The stretch of a line that lies within a shape, in multiples of the line's direction.
struct Crossing {
  float enter, leave;

  /// Of a line along one axis with the range from `low` to `high`.
  static Crossing OfRange(float origin, float direction, float low, float high);
  Crossing Within(Crossing other) const { return {std::max(enter, other.enter), std::min(leave, other.leave)}; }
  bool IsEmpty() const { return !(enter <= leave); }
};

/// A circle or a turned box on the ground plane.
struct Footprint {
  static Footprint Circle(Vec2 center, float radius) { return {.center = center, .radius = radius}; }
  /// `right` is the direction of the box's own x axis.
  static Footprint Box(Vec2 center, Vec2 halfSize, Vec2 right);

  bool IsCircle() const { return halfSize == Vec2(0); }
  Rect Bounds() const {
    const Vec2 reach = glm::abs(right) * halfSize.x + glm::abs(Vec2(right.y, right.x)) * halfSize.y + radius;
    return {center - reach, center + reach};
  }
  /// Touching counts.
  bool Overlaps(const Footprint& other) const;
  /// `point` itself when it is inside.
  Vec2 NearestPoint(Vec2 point) const;
  /// The shortest move that takes this shape out of `other`.
  Vec2 WayOutOf(const Footprint& other) const;
  /// Where a line runs within `margin` of the shape.
  Crossing CrossedBy(Vec2 origin, Vec2 direction, float margin) const;

  Vec2 center{0};
  /// A circle has no half size, and a box no radius.
  float radius = 0;
  Vec2 halfSize{0};
  Vec2 right{1, 0};
};

}  // namespace engine
