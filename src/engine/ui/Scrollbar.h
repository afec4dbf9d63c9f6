#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// A track along its longer side with a child `field="handle"`. In a scroll view, `field="scrollbar"` ties the two.
class Scrollbar : public Component, public PressListener, public DragListener {
 public:
  void Bind(Binder& bind) override;
  void OnFirstRun() override { Show(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  /// 0 is the left or lower end. A change fires `onValueChanged`.
  float Value() const { return value; }
  void SetValue(float newValue);
  /// Shows a position and the handle's share of the track, without firing.
  void Follow(float newValue, float newHandleSize);
  /// 0 when it lies flat, 1 when it stands.
  int Axis() const;

  Event<float> onValueChanged;

 private:
  void Show();
  float ShareAt(Vec2 screenPoint) const;

  Ref<Node> handle;
  float value = 0, handleSize = 0.2F;
  /// Where the handle was taken, as a share of the track from the handle's start.
  float grip = 0;
};

}  // namespace engine
