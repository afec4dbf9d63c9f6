#pragma once

#include "engine/ui/Button.h"

namespace engine {

class Toggle;

/// Keeps at most one of the toggles below it on.
class ToggleGroup : public Component {
 public:
  void Bind(Binder& bind) override;

  List<Ref<Toggle>> Toggles() const;
  /// The toggle that is on, or null.
  Ref<Toggle> Current() const;

  /// Whether a tap can switch the current toggle off.
  bool allowSwitchOff = false;
};

/// A switch that shows its optional children `field="onLook"` or `field="offLook"`.
class Toggle : public Button {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsOn() const { return isOn; }
  /// A change fires `onValueChanged`, after that of the group's toggle that it switches off.
  void SetOn(bool on) { Change(on, true); }
  void SetOnSilently(bool on) { Change(on, false); }

  Event<bool> onValueChanged;

 private:
  void Change(bool on, bool notify);
  void Show();

  List<Ref<Node>> onLook, offLook;
  bool isOn = false;
};

}  // namespace engine
