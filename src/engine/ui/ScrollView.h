#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace engine {

class Scrollbar;

NAMED_ENUM(ScrollDirection, Vertical, Horizontal, Both);

/// Shows a part of its content, which is its first child or the one marked `field="content"`.
/// The content starts at the upper left; across the direction of scrolling it fills the view unless it has a size.
class ScrollView : public Component, public DragListener, public WheelListener, public Arranger {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnLateFrame() override;
  void OnDisabled() override;
  void Arrange() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(const PointerEvent& event) override;

  Ref<Node> Content() const { return content; }
  /// x 0 is the left end and y 1 the top. Each lays the content out first, so it holds right after a refill.
  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  void SetHorizontalPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  /// The normalised position that brings a node of the content as near to the middle as it can come.
  Vec2 PositionOf(AnyNode item);
  void ScrollTo(AnyNode item) { SetNormalizedPosition(PositionOf(item)); }
  void StopMovement() { velocity = Vec2(0); }
  bool IsDragging() const { return isDragging; }

  ScrollDirection direction = ScrollDirection::Vertical;
  bool inertia = true;
  /// Whether a drag can pull the content past its ends.
  bool elastic = true;
  /// Whether a drag that this view cannot follow, across it or along it with content that fits, goes to the next
  /// drag listener above.
  bool passCrossDrags = true;
  Event<Vec2> onValueChanged;

 private:
  bool Scrolls(int axis) const;
  void AnchorContent();
  void LayOut();
  void FollowScrollbar(float value);
  /// How far the content has been scrolled right and down, and how far it can be.
  Vec2 Offset() const;
  Vec2 Range() const;
  void SetOffset(Vec2 offset);
  Vec2 Normalize(Vec2 offset) const;
  void Coast(int axis, float seconds);

  Ref<Node> content, forwardTo;
  Ref<Scrollbar> scrollbar;
  Vec2 velocity{0}, dragOrigin{0}, dragStartOffset{0}, lastOffset{0}, lastRange{0};
  bool isAnchored = false, isDragging = false;
};

}  // namespace engine
