#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// A rectangle that can be tapped.
class Button : public Component, public PressListener {
 public:
  void Bind(Binder& bind) override;
  void OnPointerClick(const PointerEvent& event) override;

  bool IsInteractable() const { return interactable; }
  /// A button that is off still stops the pointer, and its image turns grey.
  void SetInteractable(bool value);

  Event<> onClick;

 private:
  bool interactable = true;
};

}  // namespace engine
