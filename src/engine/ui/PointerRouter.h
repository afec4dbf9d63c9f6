#pragma once

#include "engine/ui/Pointer.h"

namespace engine {

/// Turns the pointer's presses, moves and releases into the events that controls hear.
class PointerRouter {
 public:
  void Press(Vec2 position);
  void Move(Vec2 position);
  void Release();
  /// Ends the gesture without a click.
  void Cancel();
  static void Wheel(Vec2 position, Vec2 notches);

 private:
  void BeginDrag();
  void EndPress(bool isClick);
  bool IsOverPressed() const;
  void Send(const Ref<Node>& node, PointerAction action) const;

  PointerEvent event;
  Ref<Node> pressed, dragged;
  bool isInside = false, isDragging = false;
};

}  // namespace engine
