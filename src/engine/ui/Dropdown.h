#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {

/// A button that opens a list of `options="a|b|c"`; its first text shows the chosen one.
class Dropdown : public Button {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnDisabled() override { Close(); }
  void OnPointerClick(const PointerEvent& event) override;

  int Value() const { return value; }
  /// Clamps to the options. A change fires `onValueChanged`.
  void SetValue(int index);
  const List<std::string>& Options() const { return options; }
  void SetOptions(List<std::string> newOptions);

  Event<int> onValueChanged;

 private:
  void Open();
  void Close();
  void Show();

  List<std::string> options;
  int value = 0;
  Ref<Node> popup;
};

}  // namespace engine
