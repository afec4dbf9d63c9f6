#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The finger. Positions are pixels from the lower left corner of the screen.
struct PointerEvent {
  Vec2 position{0}, delta{0}, pressPosition{0};
  /// Wheel notches; y is positive away from the player.
  Vec2 wheel{0};
  /// The topmost node under the press.
  Ref<Node> target;
};

// An event goes to the node that was hit, or to its nearest ancestor with a running listener of that kind.

class PressListener {
 public:
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}

 protected:
  ~PressListener() = default;
};

/// A drag that another node takes ends the press: it gets its up and exit, and no click.
class DragListener {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragListener() = default;
};

class WheelListener {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelListener() = default;
};

/// Every node that stops the pointer at that screen point, topmost first.
List<Ref<Node>> HitTest(Vec2 screenPoint);

enum class PointerAction { Down, Up, Exit, Click, BeginDrag, Drag, EndDrag, Wheel };
/// Hands an event to the listeners on that one node; false when it has none.
bool SendPointerEvent(AnyNode node, PointerAction action, const PointerEvent& event);

}  // namespace engine
