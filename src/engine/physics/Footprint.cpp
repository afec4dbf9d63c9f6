/*
 * Answers four questions about circles and turned boxes on the ground plane: whether two overlap,
 * which point of one lies nearest, how to move one out of another, and where a line runs through
 * one. Circles are worked out directly, where needed in the box's own axes, while pairs of boxes
 * and the way out of a box go through Box2D's manifold functions. Lines are cut into `Crossing`
 * intervals, which are intersected for a box and joined for a shape with a margin.
 */
#include "engine/physics/Footprint.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>

#include <limits>

namespace engine {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();
// Enter lies above leave, so this reads as empty, and it is also the neutral start for `Widen`:
// the first piece replaces both ends.
constexpr Crossing kMissed{kEndless, -kEndless};
// A box with no half size at all would pass for a circle in `IsCircle`.
constexpr float kLeastHalfSize = 0.001F;

Vec2 Ahead(const Footprint& box) { return {-box.right.y, box.right.x}; }

// The dot products give lengths along the box's axes only because `right` is a unit vector.
Vec2 InAxesOf(const Footprint& box, Vec2 offset) { return {glm::dot(offset, box.right), glm::dot(offset, Ahead(box))}; }

// `right` already holds the cosine and sine of the turn, so no angle is needed.
b2Transform PoseOf(const Footprint& shape) {
  b2Transform pose;
  pose.p.Set(shape.center.x, shape.center.y);
  pose.q.c = shape.right.x;
  pose.q.s = shape.right.y;
  return pose;
}

b2PolygonShape PolygonOf(const Footprint& box) {
  b2PolygonShape polygon;
  polygon.SetAsBox(box.halfSize.x, box.halfSize.y);
  // Box2D gives polygons a thin skin by default; without it, contact begins at the true edges.
  polygon.m_radius = 0;
  return polygon;
}

// `box` must not be a circle. The result has no points when the shapes are apart, and its normal
// leads from `box` to `other`.
b2Manifold Collide(const Footprint& box, const Footprint& other) {
  const b2PolygonShape polygon = PolygonOf(box);
  b2Manifold contact;
  if (other.IsCircle()) {
    b2CircleShape circle;
    circle.m_radius = other.radius;
    b2CollidePolygonAndCircle(&contact, &polygon, PoseOf(box), &circle, PoseOf(other));
  } else {
    const b2PolygonShape otherPolygon = PolygonOf(other);
    b2CollidePolygons(&contact, &polygon, PoseOf(box), &otherPolygon, PoseOf(other));
  }
  return contact;
}

Vec2 WayOutOfBox(const Footprint& shape, const Footprint& box) {
  const b2Manifold contact = Collide(box, shape);
  if (contact.pointCount == 0) return Vec2(0);
  b2WorldManifold placed;
  placed.Initialize(&contact, PoseOf(box), 0, PoseOf(shape), shape.radius);
  // The deepest of the contact points decides: separations of -0.2 and -0.5 ask for a move of 0.5
  // along the normal.
  const float separation = *std::min_element(placed.separations, placed.separations + contact.pointCount);
  return Vec2(placed.normal.x, placed.normal.y) * std::max(-separation, 0.0F);
}

/// The circle and the box of these two lie around the origin.
Crossing CrossCircle(Vec2 origin, Vec2 direction, float radius) {
  const float squaredLength = glm::dot(direction, direction);
  // Without a direction the line is a single point, inside for its whole length or not at all.
  if (squaredLength == 0) return Length(origin) <= radius ? Crossing{-kEndless, kEndless} : kMissed;
  const float nearest = -glm::dot(origin, direction) / squaredLength;
  const Vec2 passing = origin + direction * nearest;
  // The square of half the chord. From (-3, 0) along (1, 0) with radius 1, the nearest point comes
  // at 3 and the room is 1, so the line is inside from 2 to 4.
  const float room = radius * radius - glm::dot(passing, passing);
  if (room < 0) return kMissed;
  const float half = std::sqrt(room / squaredLength);
  return {nearest - half, nearest + half};
}

// The line is in the box where it is within both ranges at once; if these stretches don't meet,
// the result is empty.
Crossing CrossBox(Vec2 origin, Vec2 direction, Vec2 halfSize) {
  return Crossing::OfRange(origin.x, direction.x, -halfSize.x, halfSize.x)
      .Within(Crossing::OfRange(origin.y, direction.y, -halfSize.y, halfSize.y));
}

void Widen(Crossing& whole, Crossing piece) {
  // An empty piece may still have finite ends, such as 5 and 3, and would stretch the whole if it
  // were let in.
  if (!piece.IsEmpty()) whole = {std::min(whole.enter, piece.enter), std::max(whole.leave, piece.leave)};
}

}  // namespace

Crossing Crossing::OfRange(float origin, float direction, float low, float high) {
  if (direction == 0) return origin >= low && origin <= high ? Crossing{-kEndless, kEndless} : kMissed;
  const float atLow = (low - origin) / direction;
  const float atHigh = (high - origin) / direction;
  // A line running backwards meets the high end first: from 5 with direction -1, the range 0 to 2
  // gives 5 and 3, sorted to 3 and 5.
  return {std::min(atLow, atHigh), std::max(atLow, atHigh)};
}

Footprint Footprint::Box(Vec2 center, Vec2 halfSize, Vec2 right) {
  const Vec2 axis = Normalized(right);
  return {.center = center,
          .halfSize = glm::max(glm::abs(halfSize), kLeastHalfSize),
          .right = axis == Vec2(0) ? Vec2(1, 0) : axis};
}

bool Footprint::Overlaps(const Footprint& other) const {
  // A box hands a circle the question, so below this line the shape itself is a circle.
  if (!IsCircle()) return other.IsCircle() ? other.Overlaps(*this) : Collide(*this, other).pointCount > 0;
  const Vec2 offset = center - other.center;
  // In the box's axes, folded into one quarter, what exceeds the half size is the gap. A half size
  // of (2, 1) and an offset of (5, 5) leave (3, 4), so a circle of radius 5 just touches.
  const Vec2 gap = other.IsCircle() ? offset : glm::max(glm::abs(InAxesOf(other, offset)) - other.halfSize, 0.0F);
  const float reach = radius + other.radius;
  return glm::dot(gap, gap) <= reach * reach;
}

Vec2 Footprint::NearestPoint(Vec2 point) const {
  const Vec2 offset = point - center;
  if (IsCircle()) return Length(offset) <= radius ? point : center + Normalized(offset) * radius;
  const Vec2 local = glm::clamp(InAxesOf(*this, offset), -halfSize, halfSize);
  return center + right * local.x + Ahead(*this) * local.y;
}

Vec2 Footprint::WayOutOf(const Footprint& other) const {
  if (!other.IsCircle()) return WayOutOfBox(*this, other);
  // With the roles swapped the move would push the other shape, so it is turned around.
  if (!IsCircle()) return -WayOutOfBox(other, *this);
  const Vec2 away = Normalized(center - other.center);
  const float depth = radius + other.radius - Distance(center, other.center);
  // Circles with one center have no direction apart, and `right` stands in for it.
  return (away == Vec2(0) ? right : away) * std::max(depth, 0.0F);
}

Crossing Footprint::CrossedBy(Vec2 origin, Vec2 direction, float margin) const {
  if (IsCircle()) return CrossCircle(origin - center, direction, radius + margin);
  // A box with a margin is two longer boxes and a circle on each corner.
  const Vec2 from = InAxesOf(*this, origin - center);
  // A direction is turned but not shifted. Its length stays the same, so the crossings still count
  // in multiples of the caller's direction.
  const Vec2 along = InAxesOf(*this, direction);
  Crossing whole = kMissed;
  // The pieces together form a convex shape, so a line meets them in one unbroken stretch and
  // joining the ends loses nothing.
  for (const Vec2& growth : {Vec2(margin, 0), Vec2(0, margin)}) Widen(whole, CrossBox(from, along, halfSize + growth));
  for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
    // Shifts the line so that the corner lies at the origin, where `CrossCircle` expects its
    // circle.
    Widen(whole, CrossCircle(from - halfSize * corner, along, margin));
  }
  return whole;
}

}  // namespace engine
