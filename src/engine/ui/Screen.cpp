#include "engine/ui/Screen.h"

#include <limits>

#include "engine/ui/Canvas.h"

namespace engine {

Vec2 ScreenToLocal(AnyNode node, Vec2 screenPoint) {
  return ProjectToLocal(*node, node->GetInParent<Canvas>()->ScreenToWorld(screenPoint));
}

Vec2 ScreenToShare(AnyNode node, Vec2 screenPoint) {
  return ScreenToLocal(node, screenPoint) / node->Size() + node->Pivot();
}

Rect ScreenRect(AnyNode node) {
  const auto canvas = node->GetInParent<Canvas>();
  const Rect own = node->LocalRect();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec2& corner : {own.min, own.max, Vec2(own.min.x, own.max.y), Vec2(own.max.x, own.min.y)}) {
    const Vec2 point = canvas->WorldToScreen(node->ToWorld(Vec3(corner, 0)));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

Vec2 ProjectToLocal(const Node& node, Vec3 world) {
  const Mat4& matrix = node.WorldMatrix();
  const Vec2 right(matrix[0]), up(matrix[1]), offset = Vec2(world) - Vec2(matrix[3]);
  const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
  return Vec2(cross(offset, up), cross(right, offset)) / cross(right, up);
}

}  // namespace engine
