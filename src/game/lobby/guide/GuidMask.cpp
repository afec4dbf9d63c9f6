#include "game/lobby/guide/GuidMask.h"

#include "engine/ui/Screen.h"

namespace game {
namespace {

constexpr float kHoleMargin = 26;
/// Where the hole waits while there is no target.
const Vec2 kOffScreen{0, 2000};

}  // namespace

REGISTER_COMPONENT(GuidMask);
REGISTER_COMPONENT(EventPermeate);

void GuidMask::Bind(Binder& bind) { BIND_FIELDS(mask); }

Ref<Node> GuidMask::Control() const {
  const auto button = GetNode().GetInParent<Button>();
  return button ? &button->GetNode() : &GetNode();
}

void EventPermeate::Bind(Binder& bind) { BIND_OPTIONAL_FIELDS(hole, target); }

void EventPermeate::OnPointerUp(const PointerEvent& event) {
  // A finger that has slid off the target must not leave it held down.
  if (!PassEvent(PointerAction::Up, event) && target) SendPointerEvent(target, PointerAction::Exit, event);
}

bool EventPermeate::PassEvent(PointerAction action, const PointerEvent& event) const {
  return IsTargetAt(event.position) && SendPointerEvent(target, action, event);
}

void EventPermeate::FollowTarget() {
  if (!hole) return;
  if (!target || !target->IsActiveInHierarchy()) {
    hole->SetAnchoredPosition(kOffScreen);
    return;
  }
  const Rect onScreen = ScreenRect(target);
  const Vec2 low = glm::round(ScreenToLocal(this, onScreen.min)), high = glm::round(ScreenToLocal(this, onScreen.max));
  hole->SetSize(high - low + 2 * kHoleMargin);
  hole->SetLocalPosition(Vec3((low + high) / 2.0F, 0));
}

}  // namespace game
