#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// A rectangle that can be tapped. Without a size or a picture of its own it is as large as its largest child.
class Button : public Component, public PressListener, public Arranger {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnPointerClick(const PointerEvent& event) override;
  void Arrange() override;

  bool IsInteractable() const { return interactable; }
  /// A button that is off still stops the pointer, and its image turns grey.
  void SetInteractable(bool value);

  Event<> onClick;

 private:
  bool interactable = true;
};

}  // namespace engine
