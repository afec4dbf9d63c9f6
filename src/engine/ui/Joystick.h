#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// A stick worked by a drag anywhere in its rectangle, or by WASD and the arrows.
/// Its child `field="base"` holds the `field="knob"`.
class Joystick : public Component, public PressListener, public DragListener {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;
  void OnDisabled() override { Reset(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { Reset(); }
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { Reset(); }

  /// The knob's offset divided by the range.
  Vec2 Direction() const { return direction; }
  /// Lets go of the finger, and puts base and knob back.
  void Reset();
  /// Holds every joystick in that direction, as the keys would, until it is given zero.
  static void Hold(Vec2 held);

  /// How far the knob travels, in design units.
  float range = 90;
  /// Whether the base jumps to where the finger lands.
  bool floating = true;
  /// In every frame, also while released.
  Event<Vec2> onValueChanged;
  /// On each move of the finger, and in each frame in which the keys push it.
  Event<> onDrag;

 private:
  void Touch(Vec2 screenPoint);
  void Aim(Vec2 screenPoint);

  Ref<Node> base, knob;
  Vec2 home{0}, direction{0};
  bool isTouched = false;
};

}  // namespace engine
