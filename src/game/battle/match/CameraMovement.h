#pragma once

#include "engine/render/Camera.h"
#include "game/Game.h"

namespace game {

/// The camera rig of a battle: it follows a target from behind and above.
class CameraMovement final : public Component {
 public:
  static inline Ref<CameraMovement> instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnLateFrame() override;
  void Zoom(bool zoomIn);
  /// Takes up `target` and stands behind it at once, so that a scene's first frame already shows it.
  void StartAt(const Ref<Node>& target);

  Ref<Node> mainCamera;
  Ref<Camera> camera;
  /// The rig stands still without one.
  Ref<Node> camTarget;
  float distance = 60, height = 42;
  /// In seconds.
  float smoothness = 0.15F;
  /// Degrees of yaw for each unit of the target's x.
  float rotationForce = 0;
  float zoomHeightMultiplier = 1;
  /// The side view, which has a fixed yaw and x.
  bool isSetRotation = false;
  float rotationy = 0, positionx = 0;

 private:
  void Tilt();
  void Follow();
  void Aim();

  Vec3 velocity{0};
  float starttime = 0;
  bool hasFollowed = false;
};

/// Keeps its node turned as the camera is.
class CameraFacingCtrl final : public Component {
 public:
  void OnLateFrame() override;
};

}  // namespace game
