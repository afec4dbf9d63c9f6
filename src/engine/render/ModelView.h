#pragma once

#include "engine/render/Model.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Shows a model inside a window, fitted to its rectangle, or at a set scale with its origin on the node's pivot.
class ModelView final : public Graphic, public ModelHolder {
 public:
  void Bind(Binder& bind) override;
  void Paint(Painter& painter) override;

  /// At 0 the model faces the player.
  float yaw = 20;
  /// How far the view looks down on it.
  float pitch = 12;
  /// At 1 the model at rest fills the rectangle; its clips may reach beyond.
  float zoom = 1;
  /// Design units to a unit of the model, with the picture cut to the rectangle; at 0 the model is fitted to the
  /// rectangle and may reach a little beyond it.
  float unitSize = 0;

 private:
  Node& HolderNode() const override { return GetNode(); }
};

}  // namespace engine
