/*
 * Keeps a short history of the node's positions, newest first, and draws it as a band turned to
 * the camera. Draw records before it draws, so the path grows only in frames that draw the trail.
 * Old points leave at the back, new ones enter at the front.
 */
#include "engine/render/Trail.h"

#include "engine/core/Time.h"
#include "engine/render/Emitter.h"
#include "engine/render/FieldFrame.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

constexpr float kLeastStep = 0.05F;
/// No more points than these are kept for the length of a trail, however fast the frames come.
constexpr float kMostPoints = 10;

}  // namespace

REGISTER_COMPONENT(Trail);

void Trail::Bind(Binder& bind) { BIND_PROPERTIES(seconds, width, colors, additive); }

void Trail::Record() {
  const Point here{GetNode().Position(), Time::Now()};
  while (!points.empty() && here.time - points.back().time > seconds) points.pop_back();
  // Comes after the expiry above, so the trail of a node at rest still runs out.
  if (!points.empty() && Distance(points[0].position, here.position) < kLeastStep) return;
  // Replaces a newest point that followed the second too closely, under 0.025 s for a trail of
  // 0.25 s. The head keeps up with the node while the points behind stay spaced.
  if (points.size() > 1 && points[0].time - points[1].time < seconds / kMostPoints) points.pop_front();
  points.push_front(here);
}

void Trail::Draw(FieldFrame& frame) {
  Record();
  if (points.size() < 2 || seconds <= 0) return;
  if (!frame.view.Sees(points[0].position, Distance(points[0].position, points.back().position) + width)) return;
  const Brush brush{frame.atlas.White(), QuadLayer::Air, additive};
  Vec3 lastLeft, lastRight;
  Color lastColor;
  for (std::size_t index = 0; index < points.size(); ++index) {
    // The head has no point before it and borrows the direction of the first stretch.
    const Vec3 along = points[index == 0 ? 0 : index - 1].position - points[std::max<std::size_t>(index, 1)].position;
    // The last point counts as fully aged, so the ribbon always ends in a transparent tip.
    const float age = index + 1 == points.size() ? 1 : (Time::Now() - points[index].time) / seconds;
    const Vec3 side = Normalized(glm::cross(along, frame.view.forward)) * (width * (1 - age) / 2);
    const Vec3 left = points[index].position - side, right = points[index].position + side;
    const Color color = SampleEvenly(colors, age, {}) * Color{1, 1, 1, 1 - age * age};
    if (index > 0) frame.AddBand(brush, lastLeft, lastRight, lastColor, left, right, color);
    std::tie(lastLeft, lastRight, lastColor) = std::tie(left, right, color);
  }
}

}  // namespace engine
