#include "game/modes/duel/DuelFraming.h"

#include "engine/render/Camera.h"
#include "game/battle/match/CameraMovement.h"
#include "game/modes/duel/BattleObj.h"
#include "game/modes/duel/BattleScene.h"

namespace game {

REGISTER_COMPONENT(DuelFraming);

void DuelFraming::Bind(Binder& bind) {
  BIND_FIELDS(rig);
  BIND_PROPERTIES(closest, margin, freeHeight, freeWidth, opening, smoothness);
}

void DuelFraming::OnFrame() {
  if (!BattleScene::Instance) return;
  const auto shot = Aim();
  if (!shot) return;
  Camera& camera = *rig->camera;
  const Vec3 goal = TargetFor(shot->ground);
  if (!hasStarted) {
    hasStarted = true;
    camera.viewSize = shot->viewSize * opening;
    return GetNode().SetPosition(goal);
  }
  camera.viewSize = SmoothDamp(camera.viewSize, shot->viewSize, zoomSpeed, smoothness, Time::Delta());
  GetNode().SetPosition(SmoothDamp(GetNode().Position(), goal, velocity, smoothness, Time::Delta()));
}

// Bounds in the camera's own plane, from each living unit's feet to its label.
std::optional<DuelFraming::Shot> DuelFraming::Aim() const {
  const Camera& camera = *rig->camera;
  const Node& eye = camera.GetNode();
  const Quat toEye = glm::conjugate(eye.Rotation());
  Vec2 least(std::numeric_limits<float>::max()), most(std::numeric_limits<float>::lowest());
  for (const bool isOwn : {true, false}) {
    for (const Ref<BattleObj>& unit : BattleScene::Instance->Side(isOwn)) {
      if (!unit) continue;
      for (const Vec3& point : {unit->GetNode().Position(), unit->LabelPosition()}) {
        const Vec2 seen(toEye * (point - eye.Position()));
        least = glm::min(least, seen);
        most = glm::max(most, seen);
      }
    }
  }
  if (least.x > most.x) return std::nullopt;
  const Vec2 half = (most - least) / 2.0F + margin, extent = camera.HalfExtent();
  const float aspect = extent.x / extent.y;
  const float viewSize = std::max({closest, half.y / freeHeight, half.x / aspect / freeWidth});
  const Vec3 middle = eye.Position() + eye.Rotation() * Vec3((least + most) / 2.0F, 0);
  const Vec3 forward = eye.Forward();
  return Shot{middle - forward * (middle.y / forward.y), viewSize};
}

// The rig stands at the target raised by its height and drawn back by its distance, and looks along its forward.
Vec3 DuelFraming::TargetFor(Vec3 ground) const {
  const Vec3 forward = rig->camera->GetNode().Forward();
  return ground - Vec3(0, rig->height, -rig->distance) + forward * (rig->height / forward.y);
}

}  // namespace game
