#pragma once

#include "game/Game.h"

namespace engine {
class Model;
}  // namespace engine

namespace game {

/// On the camera rig: fades the obstacles that stand between the camera and what it follows, so that the player's
/// car is never lost behind a building, and brings them back once it has passed.
class ClearView final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnLateFrame() override;

  /// How far towards the camera an obstacle may hide the target, and how far to either side.
  float reach = 11, width = 4;
  /// The opacity of a covering obstacle.
  float faded = 0.3F;
  float fadeSeconds = 0.25F;

 private:
  struct Veil {
    Ref<Model> model;
    bool wasStatic = false;
    bool isCovering = false;
  };

  void MarkCovers(Vec3 target);
  void Cover(const Ref<Model>& model);
  void Fade();

  List<Veil> veils;
};

}  // namespace game
