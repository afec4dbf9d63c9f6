#include "game/battle/match/CameraMovement.h"

namespace game {
namespace {

/// Degrees downwards: the follow view holds its pitch, while the side view tilts until it reaches its own.
constexpr float kFollowPitch = 35, kSidePitch = 37, kTiltSpeed = 40;
/// The camera snaps to its target for a moment after the scene starts.
constexpr float kSnapSeconds = 0.5F, kSnapSmoothness = 0.01F;

}  // namespace

REGISTER_COMPONENT(CameraMovement);
REGISTER_COMPONENT(CameraFacingCtrl);

void CameraMovement::Bind(Binder& bind) {
  BIND_FIELDS(mainCamera);
  BIND_OPTIONAL_FIELDS(camTarget);
  BIND_PROPERTIES(distance, height, smoothness, rotationForce, zoomHeightMultiplier, isSetRotation, rotationy,
                  positionx);
}

void CameraMovement::OnCreated() {
  instance = this;
  camera = mainCamera->Get<Camera>();
  starttime = Time::Now();
}

void CameraMovement::OnLateFrame() {
  if (!camTarget) return;
  Tilt();
  Follow();
  Aim();
}

void CameraMovement::StartAt(const Ref<Node>& target) {
  camTarget = target;
  hasFollowed = false;
  Follow();
  Aim();
}

void CameraMovement::Zoom(bool zoomIn) { height *= zoomIn ? zoomHeightMultiplier : 1 / zoomHeightMultiplier; }

void CameraMovement::Tilt() {
  const Vec3 angles = GetNode().LocalEuler();
  if (angles.x < kSidePitch) GetNode().SetLocalEuler(angles + kRight * kTiltSpeed * Time::Delta());
}

void CameraMovement::Follow() {
  const Vec3 goal = camTarget->Position() + Vec3(0, height, -distance);
  // The first frame that has a target shows it: the scene opens on the player, not on the middle of the arena.
  if (!std::exchange(hasFollowed, true)) return GetNode().SetPosition(goal);
  const float seconds = Time::Now() - starttime < kSnapSeconds ? kSnapSmoothness : smoothness;
  GetNode().SetPosition(SmoothDamp(GetNode().Position(), goal, velocity, seconds, Time::Delta()));
}

void CameraMovement::Aim() {
  const Vec3 angles = GetNode().Euler(), place = GetNode().Position();
  if (isSetRotation) {
    GetNode().SetPosition({positionx, place.y, place.z});
    GetNode().SetEuler({angles.x, rotationy, angles.z});
  } else {
    GetNode().SetEuler({kFollowPitch, camTarget->Position().x * rotationForce, angles.z});
  }
}

void CameraFacingCtrl::OnLateFrame() {
  if (CameraMovement::instance) GetNode().SetRotation(CameraMovement::instance->mainCamera->Rotation());
}

}  // namespace game
