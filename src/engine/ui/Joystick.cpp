/*
 * Turns a finger, or the keys when no finger is down, into a direction of length 1 at most. The
 * pointer calls set the direction through Touch and Aim, and OnFrame then moves the knob and
 * reports it. One static held direction serves all joysticks.
 */
#include "engine/ui/Joystick.h"

#include "engine/platform/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Screen.h"

namespace engine {

REGISTER_COMPONENT(Joystick);

namespace {

Vec2 heldDirection{0};
RESET_EACH_RUN(heldDirection);

Vec2 AtMostUnit(Vec2 vector) { return Length(vector) <= 1 ? vector : Normalized(vector); }

}  // namespace

void Joystick::Bind(Binder& bind) {
  BIND_FIELDS(base, knob);
  BIND_PROPERTIES(range, floating);
  BIND_SIGNALS(onValueChanged, onDrag);
}

void Joystick::OnCreated() { home = base->AnchoredPosition(); }

void Joystick::OnFrame() {
  // The held direction goes before the keys, but only while input is enabled.
  if (!isTouched) direction = heldDirection != Vec2(0) && Input::IsEnabled() ? heldDirection : Input::Axis();
  knob->SetAnchoredPosition(direction * range);
  if (!isTouched && direction != Vec2(0)) onDrag();
  onValueChanged(direction);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  Touch(event.position);
  // Aims after Touch has moved a floating base, so a fresh press starts near zero.
  Aim(event.position);
}

void Joystick::OnDrag(const PointerEvent& event) {
  // A finger that stayed down while the stick was switched off takes it up again.
  if (!isTouched) Touch(event.pressPosition);
  Aim(event.position);
  onDrag();
}

void Joystick::Reset() {
  if (std::exchange(isTouched, false) && base) base->SetAnchoredPosition(home);
  direction = Vec2(0);
  if (knob) knob->SetAnchoredPosition(direction);
}

void Joystick::Hold(Vec2 held) { heldDirection = AtMostUnit(held); }

void Joystick::Touch(Vec2 screenPoint) {
  isTouched = true;
  if (floating) base->SetLocalPosition({ScreenToLocal(base->Parent(), screenPoint) - base->LocalRect().Center(), 0});
}

void Joystick::Aim(Vec2 screenPoint) {
  const Vec2 offset = ScreenToLocal(base, screenPoint) - base->LocalRect().Center();
  // With a range of 90, an offset of 45 gives 0.5 and one of 180 gives 1.
  direction = range > 0 ? AtMostUnit(offset / range) : Vec2(0);
}

}  // namespace engine
