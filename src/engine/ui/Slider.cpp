#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Screen.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Bind(Binder& bind) {
  BIND_OPTIONAL_FIELDS(fill, handle);
  BIND_PROPERTIES(value, minValue, maxValue, interactable, wholeNumbers, vertical);
  BIND_SIGNALS(onValueChanged);
}

void Slider::OnCreated() {
  if (!interactable) SetInteractable(false);
  value = Clamp(value, minValue, maxValue);
  Show();
}

void Slider::OnDrag(const PointerEvent& event) {
  const Vec2 share = ScreenToShare(handle ? *handle->Parent() : GetNode(), event.position);
  SetFill(vertical ? share.y : share.x);
}

void Slider::SetValue(float newValue) {
  const float before = value;
  value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  Show();
  if (value != before) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
}

float Slider::Fill() const { return maxValue > minValue ? Clamp01((value - minValue) / (maxValue - minValue)) : 0; }

void Slider::Show() {
  if (fill) fill->SetFill(Fill());
  if (!handle) return;
  const Vec2 anchor = vertical ? Vec2(0.5F, Fill()) : Vec2(Fill(), 0.5F);
  handle->SetAnchors(anchor, anchor);
}

}  // namespace engine
