/*
 * Gives windows their default behaviour: a bounce on entering, hiding when paused, refreshing on
 * chosen events, and sliding elements in and out. The animation manager calls the animation
 * methods and relies on their completion action to move windowStatus on. Window class names are
 * also collected here, in a set filled by the registration macro.
 */
#include "game/shell/windows/UIWindowBase.h"

#include "game/shell/windows/UIManager.h"
#include "game/shell/windows/UISystemEvent.h"

namespace game {
namespace {

constexpr float kSlideDistance = 1000;
constexpr float kSlideDownDistance = 1200;
constexpr float kSlideOvershoot = 10;

// The set is built on first use, so it exists for the first registration whichever file that comes
// from.
std::set<std::string>& WindowNames() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

// Gives false if the name was registered before.
bool WindowRegistry::Register(const char* name) { return WindowNames().insert(name).second; }

List<std::string> WindowRegistry::Names() { return {WindowNames().begin(), WindowNames().end()}; }

void UIWindowBase::Bind(Binder& bind) {
  UIBase::Bind(bind);
  bind.Property("layer", m_UIType);
  BIND_PROPERTIES(cameraKey, enter, pause);
  BIND_OPTIONAL_FIELDS(m_uiRoot);
  BIND_OPTIONAL_HANDLERS(OnClickClose, OnClickNull);
}

void UIWindowBase::OnClickClose() { UIManager::CloseUIWindow(this); }

void UIWindowBase::EnterAnim(const Action& complete) {
  // The bounce takes 0.24 seconds, but complete is called below without waiting for it. OnShow
  // runs even if there is no m_uiRoot to bounce.
  if (enter == EnterStyle::Bounce) {
    if (m_uiRoot) {
      Sequence(m_uiRoot)
          .Append(tween::Scale(m_uiRoot, 1.01F, 0.1F))
          .Append(tween::Scale(m_uiRoot, 0.99F, 0.08F))
          .Append(tween::Scale(m_uiRoot, 1, 0.06F).SetEase(Ease::OutCubic));
    }
    Guard(UIName() + " OnShow Exception: ", [this] { OnShow(); });
  }
  complete();
}

void UIWindowBase::PauserAnim(const Action& complete) {
  // Completion comes first, so OnCompletePauserAnim runs before the window is hidden.
  complete();
  if (pause == PauseStyle::Hide) Hide();
}

bool UIWindowBase::IsOpen() const {
  return windowStatus != WindowStatus::Create && windowStatus != WindowStatus::Close &&
         windowStatus != WindowStatus::CloseAnim;
}

void UIWindowBase::Refresh() {
  UISystemEvent::Dispatch(this, UIEvent::OnRefresh);
  OnRefresh();
}

void UIWindowBase::AddEventListener(const EventKey& event) {
  // Without this check, adding the same event twice would refresh the window twice each time it is
  // raised.
  if (m_EventNames.Contains(event)) return;
  m_EventNames.push_back(event);
  AddEventListener(event, Weak([this](const EventArgs&) { Refresh(); }));
}

void UIWindowBase::RemoveAllListener() {
  UIBase::RemoveAllListener();
  // Must be emptied along with the listeners, or a reopened window could not add the same events
  // again.
  m_EventNames.clear();
}

void UIWindowBase::MoveOutByRigth(const std::string& name, float time) {
  // Hides the whole window, not just the element that slid out.
  SlideOut(name, {1, 0}, time).OnComplete([this] { Hide(); });
}

void UIWindowBase::SlideIn(const std::string& name, Vec2 side, float time) {
  const auto element = GetElement(name);
  const Vec2 home = GetElementPostion(name);
  // With home at x = 0 and side {1, 0} the element starts at 1000, moves to 0, swings to -10 and
  // then 10, and settles at 0.
  element->SetAnchoredPosition(home + side * kSlideDistance);
  Sequence(element)
      .Append(tween::AnchorMove(element, home, time).SetEase(Ease::InOutBack))
      .Append(tween::AnchorMove(element, home - side * kSlideOvershoot, 0.1F).SetEase(Ease::OutBack))
      .Append(tween::AnchorMove(element, home + side * kSlideOvershoot, 0.1F).SetEase(Ease::OutBack))
      .Append(tween::AnchorMove(element, home, side.y != 0 ? 0.09F : 0.1F).SetEase(Ease::Linear));
}

Tween UIWindowBase::SlideOut(const std::string& name, Vec2 side, float time) {
  const auto element = GetElement(name);
  const Vec2 home = GetElementPostion(name);
  const float distance = side.y < 0 ? kSlideDownDistance : kSlideDistance;
  // Moves 10 units the opposite way first. With home at y = 0 and side {0, -1} it goes up to 10,
  // then down to -1200.
  return Sequence(element)
      .Append(tween::AnchorMove(element, home - side * kSlideOvershoot, 0.1F).SetEase(Ease::OutBack))
      .Append(tween::AnchorMove(element, home + side * distance, time).SetEase(Ease::Linear));
}

}  // namespace game
