#include "engine/ui/PointerRouter.h"

#include "engine/ui/Running.h"

namespace engine {
namespace {

constexpr float kDragThresholdPixels = 8;

Ref<Node> TopmostAt(Vec2 position) {
  const auto hits = HitTest(position);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace

void PointerRouter::Press(Vec2 position) {
  Cancel();
  event = {.position = position, .pressPosition = position, .target = TopmostAt(position)};
  pressed = NearestRunning<PressListener>(event.target);
  dragged = NearestRunning<DragListener>(event.target);
  isInside = true;
  Send(pressed, PointerAction::Down);
}

void PointerRouter::Move(Vec2 position) {
  if (position == event.position) return;
  event.delta = position - event.position;
  event.position = position;
  if (dragged && !isDragging && Distance(position, event.pressPosition) >= kDragThresholdPixels) BeginDrag();
  if (isDragging) Send(dragged, PointerAction::Drag);
  if (!pressed) return;
  const bool wasInside = std::exchange(isInside, IsOverPressed());
  if (wasInside && !isInside) Send(pressed, PointerAction::Exit);
}

void PointerRouter::Release() {
  EndPress(pressed && IsOverPressed());
  Cancel();
}

void PointerRouter::Cancel() {
  EndPress(false);
  if (std::exchange(isDragging, false)) Send(dragged, PointerAction::EndDrag);
  dragged = nullptr;
}

void PointerRouter::Wheel(Vec2 position, Vec2 notches) {
  const PointerEvent turn{.position = position, .wheel = notches, .target = TopmostAt(position)};
  if (const auto node = NearestRunning<WheelListener>(turn.target)) SendPointerEvent(node, PointerAction::Wheel, turn);
}

void PointerRouter::BeginDrag() {
  isDragging = true;
  if (pressed != dragged) EndPress(false);
  Send(dragged, PointerAction::BeginDrag);
}

void PointerRouter::EndPress(bool isClick) {
  const Ref<Node> node = std::exchange(pressed, nullptr);
  Send(node, PointerAction::Up);
  if (isClick) {
    Send(node, PointerAction::Click);
  } else if (isInside) {
    Send(node, PointerAction::Exit);
  }
}

bool PointerRouter::IsOverPressed() const {
  // A button shrinks under the finger, which must not lose a press near its edge.
  if (Distance(event.position, event.pressPosition) < kDragThresholdPixels) return true;
  return NearestRunning<PressListener>(TopmostAt(event.position)) == pressed;
}

void PointerRouter::Send(const Ref<Node>& node, PointerAction action) const {
  if (node) SendPointerEvent(node, action, event);
}

}  // namespace engine
