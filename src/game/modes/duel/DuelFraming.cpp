/*
 * Steers the duel's camera from frame to frame. Measure finds the box around the units in the
 * camera's plane, Aim turns it into a view size and a point on the ground, and StandFor turns that
 * point into the rig's side position and distance. The first shot is taken at once and later ones
 * are eased towards. The free band between the plates is shared by Aim and IsClear, so both follow
 * the same limits.
 */
#include "game/modes/duel/DuelFraming.h"

#include "engine/platform/Device.h"
#include "engine/render/Camera.h"
#include "engine/ui/Screen.h"
#include "game/battle/match/CameraMovement.h"
#include "game/modes/duel/BattleObj.h"
#include "game/modes/duel/BattleScene.h"

namespace game {

REGISTER_COMPONENT(DuelFraming);

void DuelFraming::Bind(Binder& bind) {
  BIND_FIELDS(rig, roof, floor, room);
  BIND_PROPERTIES(closest, margin, freeWidth, opening, smoothness, endSmoothness);
}

void DuelFraming::OnFrame() {
  if (!BattleScene::Instance) return;
  const auto shot = Aim();
  if (!shot) return;
  const Stand goal = StandFor(shot->ground);
  if (hasStarted) return GlideTo(*shot, goal);
  // Set only once there is a shot, so frames without units don't use up the opening view. A view
  // size of 5 opens at 6.5 and then closes in.
  hasStarted = true;
  rig->camera->viewSize = shot->viewSize * opening;
  rig->positionx = goal.positionx;
  rig->distance = goal.distance;
}

void DuelFraming::GlideTo(const Shot& shot, const Stand& goal) {
  const float time = IsOver() ? endSmoothness : smoothness;
  float& viewSize = rig->camera->viewSize;
  // SmoothDamp keeps its current speed in the variable passed to it, so zoom, side and distance
  // each need their own, kept between frames.
  viewSize = SmoothDamp(viewSize, shot.viewSize, zoomSpeed, time, Time::Delta());
  rig->positionx = SmoothDamp(rig->positionx, goal.positionx, sideSpeed, time, Time::Delta());
  rig->distance = SmoothDamp(rig->distance, goal.distance, backSpeed, time, Time::Delta());
}

bool DuelFraming::IsClear() const {
  const Band band = FreeBand();
  for (const bool isOwn : {true, false}) {
    for (const Ref<BattleObj>& unit : BattleScene::Instance->Side(isOwn)) {
      for (const Vec3& point : {unit->GetNode().Position(), unit->LabelPosition()}) {
        const Vec3 seen = rig->camera->WorldToViewport(point);
        if (seen.x < 0 || seen.x > 1 || seen.y < band.bottom || seen.y > band.top) return false;
      }
    }
  }
  return true;
}

bool DuelFraming::IsOver() {
  return BattleScene::Instance->Side(true).empty() || BattleScene::Instance->Side(false).empty();
}

DuelFraming::Band DuelFraming::FreeBand() const {
  const float height = GetDevice().screenSize.y;
  // Once a side is empty, the band ends at the lower edge of the result's room instead of the top
  // plate's.
  return {ScreenRect(floor).max.y / height, ScreenRect(IsOver() ? room : roof).min.y / height};
}

// In the camera's own plane, from each living unit's feet to its label.
std::optional<DuelFraming::Bounds> DuelFraming::Measure() const {
  const Node& eye = rig->camera->GetNode();
  // For a unit quaternion the conjugate is the inverse, so this turns world directions into the
  // camera's own axes.
  const Quat toEye = glm::conjugate(eye.Rotation());
  // Starts inside out, so that the first point sets both corners. If no unit is found it stays
  // that way, which the check after the loops relies on.
  Bounds bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const bool isOwn : {true, false}) {
    for (const Ref<BattleObj>& unit : BattleScene::Instance->Side(isOwn)) {
      if (!unit) continue;
      for (const Vec3& point : {unit->GetNode().Position(), unit->LabelPosition()}) {
        const Vec2 seen(toEye * (point - eye.Position()));
        bounds = {glm::min(bounds.least, seen), glm::max(bounds.most, seen)};
      }
    }
  }
  if (bounds.least.x > bounds.most.x) return std::nullopt;
  return bounds;
}

std::optional<DuelFraming::Shot> DuelFraming::Aim() const {
  const auto bounds = Measure();
  if (!bounds) return std::nullopt;
  const Band band = FreeBand();
  const Vec2 half = (bounds->most - bounds->least) / 2.0F + margin, extent = rig->camera->HalfExtent();
  const float aspect = extent.x / extent.y;
  // The view size is half the view's height, and the largest need wins. With half = (5, 2.5), an
  // aspect of 0.5 and a band from 0.2 to 0.8, the needs are 6.4, about 4.2 and about 10.9, so the
  // width decides.
  const float viewSize = std::max({closest / aspect, half.y / (band.top - band.bottom), half.x / aspect / freeWidth});
  // The middle of the free band lies that far above the middle of the view.
  const Vec2 aim = (bounds->least + bounds->most) / 2.0F - Vec2(0, (band.top + band.bottom - 1) * viewSize);
  const Node& eye = rig->camera->GetNode();
  const Vec3 middle = eye.Position() + eye.Rotation() * Vec3(aim, 0), forward = eye.Forward();
  // Follows the camera's forward from the aimed point down to height 0. From a height of 10 with
  // forward.y at -0.5 that is 20 units along. The camera must not look level, or this divides by
  // zero.
  return Shot{middle - forward * (middle.y / forward.y), viewSize};
}

// The side view stands the rig at its side position, raised over its target by its height and drawn back from it by
// its distance, and looks along the rig's forward.
DuelFraming::Stand DuelFraming::StandFor(Vec3 ground) const {
  const Vec3 forward = rig->GetNode().Forward(), target = rig->camTarget->Position();
  // The way from the camera to the ground: a camera 10 up with forward (0, -0.5, 0.87) gives about
  // (0, -10, 17.4). With the target at z 0 and the ground point at z 5, the distance is then about
  // 12.4.
  const Vec3 down = forward * ((target.y + rig->height) / -forward.y);
  return {ground.x - down.x, target.z + down.z - ground.z};
}

}  // namespace game
