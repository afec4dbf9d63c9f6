/*
 * Implements switches with an on and an off look, and groups that let one switch be on at a time.
 * Clicks and the setters end in Change, which updates the state and look and switches off the
 * group's previous toggle. A group stores no list but searches the tree on each call.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::Bind(Binder& bind) { BIND_PROPERTIES(allowSwitchOff); }

List<Ref<Toggle>> ToggleGroup::Toggles() const {
  auto toggles = GetNode().GetAllInChildren<Toggle>();
  // Toggles below a nested group belong to that one.
  std::erase_if(toggles,
                [this](const Ref<Toggle>& each) { return each->GetNode().GetInParent<ToggleGroup>() != this; });
  return toggles;
}

Ref<Toggle> ToggleGroup::Current() const {
  for (const auto& toggle : Toggles()) {
    if (toggle->IsOn()) return toggle;
  }
  return {};
}

void Toggle::Bind(Binder& bind) {
  Button::Bind(bind);
  BIND_OPTIONAL_FIELDS(onLook, offLook);
  BIND_PROPERTIES(isOn);
  BIND_SIGNALS(onValueChanged);
}

void Toggle::OnCreated() {
  Button::OnCreated();
  // If several start as on, those that are not the group's first turn themselves off here, without
  // an event.
  if (const auto group = GetNode().GetInParent<ToggleGroup>(); isOn && group) isOn = group->Current() == this;
  Show();
}

void Toggle::OnPointerClick(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const auto group = GetNode().GetInParent<ToggleGroup>();
  if (!isOn || !group || group->allowSwitchOff) SetOn(!isOn);
  Button::OnPointerClick(event);
}

void Toggle::Change(bool on, bool notify) {
  if (on == isOn) return;
  const auto group = GetNode().GetInParent<ToggleGroup>();
  // Must be looked up before `isOn` is set, or Current could return this very toggle.
  const Ref<Toggle> previous = on && group ? group->Current() : nullptr;
  isOn = on;
  Show();
  if (previous) previous->Change(false, notify);
  if (notify) onValueChanged(on);
}

void Toggle::Show() {
  for (const auto& look : onLook) look->SetActive(isOn);
  for (const auto& look : offLook) look->SetActive(!isOn);
}

}  // namespace engine
