#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Painter;

/// Something that a canvas draws in its node's rectangle.
class Graphic : public Component {
 public:
  void Bind(Binder& bind) override;
  /// Draws in the node's local space.
  virtual void Paint(Painter& painter) = 0;

  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  float Alpha() const { return color.a; }
  void SetAlpha(float value) { color.a = Clamp01(value); }

  /// Whether it stops the pointer. A control's own rectangle always does.
  bool hit = false;

 private:
  Color color;
};

}  // namespace engine
