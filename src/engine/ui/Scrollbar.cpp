#include "engine/ui/Scrollbar.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Screen.h"

namespace engine {

REGISTER_COMPONENT(Scrollbar);

namespace {
constexpr float kLeastHandleSize = 0.08F;
}

void Scrollbar::Bind(Binder& bind) {
  BIND_FIELDS(handle);
  BIND_PROPERTIES(value, handleSize);
  BIND_SIGNALS(onValueChanged);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
  grip = ShareAt(event.position) - value * (1 - handleSize);
  if (grip >= 0 && grip <= handleSize) return;
  grip = handleSize / 2;
  OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
  if (handleSize < 1) SetValue((ShareAt(event.position) - grip) / (1 - handleSize));
}

void Scrollbar::SetValue(float newValue) {
  const float before = value;
  Follow(newValue, handleSize);
  if (value != before) onValueChanged(value);
}

void Scrollbar::Follow(float newValue, float newHandleSize) {
  value = Clamp01(newValue);
  handleSize = Clamp(newHandleSize, kLeastHandleSize, 1);
  Show();
}

int Scrollbar::Axis() const { return GetNode().Size().y > GetNode().Size().x ? 1 : 0; }

void Scrollbar::Show() {
  Vec2 start(0), end(1);
  start[Axis()] = value * (1 - handleSize);
  end[Axis()] = start[Axis()] + handleSize;
  handle->Stretch();
  handle->SetAnchors(start, end);
}

float Scrollbar::ShareAt(Vec2 screenPoint) const { return ScreenToShare(*this, screenPoint)[Axis()]; }

}  // namespace engine
