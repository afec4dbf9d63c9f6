#include "engine/render/ModelView.h"

#include "engine/render/FieldFrame.h"
#include "engine/render/FieldRenderer.h"
#include "engine/render/ModelData.h"
#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// The picture is this much larger than the rectangle, to leave room for the clips.
constexpr float kRoom = 1.5F;

/// Half of what the model measures on the screen, whichever way it turns.
Vec2 HalfExtentOf(const Bounds& bounds, float pitch) {
  const Vec3 reach = glm::max(glm::abs(bounds.min), glm::abs(bounds.max));
  const float radius = std::max(reach.x, reach.z), tilt = pitch * kDegToRad;
  const Vec2 half(radius, bounds.Size().y / 2 * std::abs(std::cos(tilt)) + radius * std::abs(std::sin(tilt)));
  return glm::max(half, 0.01F);
}

}  // namespace

REGISTER_COMPONENT(ModelView);

void ModelView::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BindModel(bind);
  BIND_PROPERTIES(yaw, pitch, zoom, unitSize);
}

void ModelView::Paint(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  if (!GetModel() || std::min({rect.Size().x, rect.Size().y, zoom}) <= 0) return;
  const Bounds& bounds = GetModel()->mesh.bounds;
  const Quat look = AngleAxis(pitch, kRight);
  const Vec3 up = look * kUp;
  // A fitted model gets room around its rectangle for its clips; a model at a set size gets its rectangle.
  const Vec2 half = rect.Size() / 2.0F * (unitSize > 0 ? 1 : kRoom);
  Portrait portrait{GetModel(), std::vector<Mat4>(GetModel()->parts.size()), skin, tint, GetColor()};
  if (unitSize > 0) {
    // The picture's middle is where the rectangle's is, measured from the model's origin on the pivot.
    const float unitsPerDesignUnit = 1 / (unitSize * zoom);
    const Vec2 middle = rect.Center() * unitsPerDesignUnit;
    portrait.view = {kRight * middle.x + up * middle.y, kRight, up, look * kForward, half * unitsPerDesignUnit};
  } else {
    const Vec2 fits = rect.Size() / 2.0F / HalfExtentOf(bounds, pitch);
    portrait.view = {kUp * bounds.Center().y, kRight, up, look * kForward, half / (std::min(fits.x, fits.y) * zoom)};
  }
  Pose(glm::mat4_cast(AngleAxis(180 + yaw, kUp)), portrait.parts);
  painter.DrawCustom(
      {rect.Center() - half, rect.Center() + half},
      [portrait = std::move(portrait)](const ScreenArea& area) { FieldRenderer::DrawPortrait(portrait, area); });
}

}  // namespace engine
