#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// An orthographic view of the field along its node's forward direction. Without one, no field is drawn.
class Camera final : public Component {
 public:
  struct Ray {
    Vec3 origin, direction;
  };

  void Bind(Binder& bind) override;
  void OnEnabled() override;

  /// The running camera that was enabled last, or null.
  static Ref<Camera> Main();

  /// x and y run from 0 to 1 across the screen from its lower left corner; z is the distance in front of the camera.
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;
  /// Screen points are pixels from the lower left corner.
  Vec2 WorldToScreen(Vec3 world) const;
  Ray ScreenRay(Vec2 screen) const;
  /// Half the width and height of the view, in world units.
  Vec2 HalfExtent() const;

  /// Half the height of the view, in world units.
  float viewSize = 21;
  /// From 0, full colour, to 1; the UI keeps its colours.
  float grey = 0;
  Color background = Color::Bytes(31, 42, 68);
};

}  // namespace engine
