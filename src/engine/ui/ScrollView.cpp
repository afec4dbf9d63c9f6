#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/platform/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Running.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

REGISTER_COMPONENT(ScrollView);

namespace {

constexpr float kUnitsPerNotch = 90;
constexpr float kFrictionPerSecond = 2.5F;
constexpr float kVelocityTrackingPerSecond = 15;
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.25F;
constexpr float kSpringSeconds = 0.09F;
constexpr float kStretchiness = 0.5F;
/// Between the content's position and the offset, which counts right and down.
const Vec2 kOffsetSign{-1, 1};

Vec2 Within(Vec2 offset, Vec2 range) { return {Clamp(offset.x, 0, range.x), Clamp(offset.y, 0, range.y)}; }

}  // namespace

void ScrollView::Bind(Binder& bind) {
  BIND_OPTIONAL_FIELDS(content, scrollbar);
  BIND_PROPERTIES(direction, inertia, elastic, passCrossDrags);
  BIND_SIGNALS(onValueChanged);
}

void ScrollView::OnCreated() {
  GetNode().GetOrAdd<ClipMask>();
  AnchorContent();
  if (scrollbar) scrollbar->onValueChanged.Add(Weak([this](float value) { FollowScrollbar(value); }));
}

void ScrollView::AnchorContent() {
  if (std::exchange(isAnchored, true)) return;
  if (!content) content = GetNode().ChildCount() > 0 ? GetNode().Child(0) : Node::Create("Content", GetNode());
  Vec2 anchorMin = content->AnchorMin(), anchorMax = content->AnchorMax(), pivot = content->Pivot();
  Vec2 sizeDelta = content->SizeDelta();
  std::array isAuto{content->IsAutoSized(0), content->IsAutoSized(1)};
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) {
      isAuto[axis] |= IsStretched(*content, axis);
      anchorMin[axis] = anchorMax[axis] = pivot[axis] = static_cast<float>(axis);
    } else if (std::exchange(isAuto[axis], false)) {
      anchorMin[axis] = sizeDelta[axis] = 0;
      anchorMax[axis] = 1;
    }
  }
  content->SetAnchors(anchorMin, anchorMax);
  content->SetPivot(pivot);
  content->SetSizeDelta(sizeDelta);
  for (const int axis : {0, 1}) content->SetAutoSized(axis, isAuto[axis]);
  SetOffset(Vec2(0));
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (Input::PointerWentDown() && ScreenRect(*this).Contains(Input::PointerPosition())) StopMovement();
  if (isDragging) {
    velocity = Lerp(velocity, (Offset() - lastOffset) / seconds, seconds * kVelocityTrackingPerSecond);
  } else {
    for (const int axis : {0, 1}) Coast(axis, seconds);
  }
  if (std::exchange(lastOffset, Offset()) != Offset()) onValueChanged(Normalize(Offset()));
}

void ScrollView::Coast(int axis, float seconds) {
  Vec2 offset = Offset();
  float& speed = velocity[axis];
  const float nearestEnd = Within(offset, Range())[axis];
  if (offset[axis] != nearestEnd) {
    offset[axis] = SmoothDamp(offset[axis], nearestEnd, speed, kSpringSeconds, seconds);
    if (!elastic || std::abs(offset[axis] - nearestEnd) < kRestDistance) {
      offset[axis] = nearestEnd;
      speed = 0;
    }
  } else {
    speed = inertia && std::abs(speed) > kRestSpeed ? speed * std::exp(-kFrictionPerSecond * seconds) : 0;
    offset[axis] += speed * seconds;
  }
  SetOffset(elastic ? offset : Within(offset, Range()));
}

void ScrollView::OnDisabled() {
  isDragging = false;
  StopMovement();
}

void ScrollView::Arrange() {
  if (!content) return;
  if (std::exchange(lastRange, Range()) != Range() && !isDragging) SetOffset(Within(Offset(), Range()));
  if (!scrollbar) return;
  const int axis = scrollbar->Axis();
  const float view = std::max(GetNode().Size()[axis], 1.0F);
  scrollbar->Follow(Normalize(Offset())[axis], view / (view + Range()[axis]));
}

void ScrollView::FollowScrollbar(float value) {
  Vec2 position = NormalizedPosition();
  position[scrollbar->Axis()] = value;
  SetNormalizedPosition(position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!IsRunning()) return;
  // A view with nothing to move along the drag, across it or because its content fits, hands the drag on.
  const Vec2 travel = glm::abs(event.position - event.pressPosition), range = Range();
  const bool hasNoRoom = (travel.x > travel.y && range.x == 0) || (travel.y > travel.x && range.y == 0);
  forwardTo = passCrossDrags && hasNoRoom ? NearestRunning<DragListener>(GetNode().Parent()) : nullptr;
  if (forwardTo) {
    SendPointerEvent(forwardTo, PointerAction::BeginDrag, event);
    return;
  }
  isDragging = true;
  dragOrigin = ScreenToLocal(*this, event.position - event.delta);
  dragStartOffset = Offset();
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (forwardTo) SendPointerEvent(forwardTo, PointerAction::Drag, event);
  if (!isDragging) return;
  const Vec2 wanted = dragStartOffset + (ScreenToLocal(*this, event.position) - dragOrigin) * kOffsetSign;
  if (!std::isfinite(wanted.x + wanted.y)) return;
  const Vec2 allowed = Within(wanted, Range()), excess = elastic ? wanted - allowed : Vec2(0);
  SetOffset(allowed + excess * kStretchiness / (1.0F + glm::abs(excess) / glm::max(GetNode().Size(), Vec2(1))));
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
  isDragging = false;
  if (const auto outer = std::exchange(forwardTo, nullptr)) SendPointerEvent(outer, PointerAction::EndDrag, event);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  Vec2 notches(event.wheel.x, -event.wheel.y);
  const auto outer = NearestRunning<WheelListener>(GetNode().Parent());
  if (!outer && !Scrolls(1) && notches.x == 0) notches.x = notches.y;
  if (outer && notches * Range() == Vec2(0)) {
    SendPointerEvent(outer, PointerAction::Wheel, event);
    return;
  }
  StopMovement();
  SetOffset(Within(Offset() + notches * kUnitsPerNotch, Range()));
}

void ScrollView::LayOut() {
  AnchorContent();
  // A row or column above may not have given the view its size yet.
  Ref<Node> outermost;
  for (auto above = GetNode().Parent(); above; above = above->Parent()) {
    if (above->Peek<LayoutGroup>() != nullptr) outermost = above;
  }
  if (outermost) RebuildLayout(outermost);
  RebuildLayout(content);
}

Vec2 ScrollView::NormalizedPosition() {
  LayOut();
  return Normalize(Offset());
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  LayOut();
  StopMovement();
  SetOffset(Within(Vec2(position.x, 1 - position.y) * Range(), Range()));
}

Vec2 ScrollView::PositionOf(AnyNode item) {
  LayOut();
  // Summed locally, as a window that is about to open may be scaled to nothing.
  Vec2 middle = item->LocalRect().Center();
  for (Ref<Node> step = *item; step != content; step = step->Parent()) middle += Vec2(step->LocalPosition());
  return Normalize(Within(-middle * kOffsetSign - GetNode().Size() * 0.5F, Range()));
}

bool ScrollView::Scrolls(int axis) const {
  return direction != (axis == 0 ? ScrollDirection::Vertical : ScrollDirection::Horizontal);
}

Vec2 ScrollView::Offset() const { return content->AnchoredPosition() * kOffsetSign * Vec2(Scrolls(0), Scrolls(1)); }

Vec2 ScrollView::Range() const {
  return glm::max(content->Size() - GetNode().Size(), Vec2(0)) * Vec2(Scrolls(0), Scrolls(1));
}

void ScrollView::SetOffset(Vec2 offset) {
  Vec2 position = content->AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (Scrolls(axis)) position[axis] = offset[axis] * kOffsetSign[axis];
  }
  if (position != content->AnchoredPosition()) content->SetAnchoredPosition(position);
}

Vec2 ScrollView::Normalize(Vec2 offset) const {
  const Vec2 range = Range();
  return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? 1 - offset.y / range.y : 1};
}

}  // namespace engine
