#include "game/battle/match/ClearView.h"

#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "game/battle/match/CameraMovement.h"

namespace game {
namespace {

constexpr const char* kObstacleTag = "Building";
/// An obstacle just behind the target does not hide it, but one that it touches may.
constexpr float kBehind = 1;

}  // namespace

REGISTER_COMPONENT(ClearView);

void ClearView::Bind(Binder& bind) { BIND_PROPERTIES(reach, width, faded, fadeSeconds); }

void ClearView::OnLateFrame() {
  const Ref<CameraMovement> rig = GetNode().Get<CameraMovement>();
  for (Veil& veil : veils) veil.isCovering = false;
  if (rig && rig->camTarget) MarkCovers(rig->camTarget->Position());
  Fade();
}

void ClearView::MarkCovers(Vec3 target) {
  const Vec3 ahead = GetNode().Forward() * Vec3(1, 0, 1);
  if (Length(ahead) < 1e-3F) return;
  const Vec3 towardCamera = -Normalized(ahead);
  const float yaw = std::atan2(towardCamera.x, towardCamera.z) * kRadToDeg;
  const Vec3 center = target + towardCamera * ((reach - kBehind) / 2);
  for (const Ref<Collider>& collider :
       Physics::OverlapBox(center, Vec3(width, 1, (reach + kBehind) / 2), AngleAxis(yaw, kUp))) {
    if (collider->Tag() == kObstacleTag) Cover(collider->GetNode().GetInParent<Model>());
  }
}

void ClearView::Cover(const Ref<Model>& model) {
  if (!model) return;
  const auto known = std::ranges::find(veils, model, &Veil::model);
  if (known != veils.end()) {
    known->isCovering = true;
    return;
  }
  // Scenery is drawn in one batch without alpha, so a model to be faded leaves it.
  veils.push_back({.model = model, .wasStatic = model->isStatic, .isCovering = true});
  model->isStatic = false;
}

void ClearView::Fade() {
  const float step = Time::UnscaledDelta() * (1 - faded) / std::max(fadeSeconds, 1e-3F);
  for (Veil& veil : veils) {
    if (!veil.model) continue;
    veil.model->SetAlpha(MoveTowards(veil.model->Alpha(), veil.isCovering ? faded : 1, step));
  }
  // An obstacle that is whole again goes back into the scenery's one batch.
  std::erase_if(veils, [](const Veil& veil) {
    if (!veil.model) return true;
    if (veil.isCovering || veil.model->Alpha() < 1) return false;
    veil.model->isStatic = veil.wasStatic;
    return true;
  });
}

}  // namespace game
