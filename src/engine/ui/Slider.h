#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A value between two limits, shown by the optional children `field="fill"` and `field="handle"`.
/// With `interactable="false"` it is a progress bar.
class Slider : public Component, public PressListener, public DragListener {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

  float Value() const { return value; }
  /// Clamps; not a number gives the minimum. A change fires `onValueChanged`.
  void SetValue(float newValue);
  void SetRange(float min, float max);
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  /// The value's place between the limits, from 0 to 1.
  float Fill() const;
  void SetFill(float share) { SetValue(Lerp(minValue, maxValue, share)); }
  /// A slider that is off lets the pointer through.
  void SetInteractable(bool on) { SetEnabled(interactable = on); }

  bool wholeNumbers = false;
  /// Runs from bottom to top.
  bool vertical = false;
  Event<float> onValueChanged;

 private:
  void Show();

  Ref<Image> fill;
  Ref<Node> handle;
  float value = 0, minValue = 0, maxValue = 1;
  bool interactable = true;
};

}  // namespace engine
