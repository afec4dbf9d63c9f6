/*
 * Builds event keys on demand and links a button's own click signal to the shared click
 * dispatcher.
 */
#include "game/shell/windows/InputEvents.h"

namespace game {
namespace {

auto& Clicks() { return Global<InputDispatcher<InputUIOnClickEvent>>(); }

}  // namespace

const std::string& IInputEventBase::EventKey() const {
  if (m_eventKey.empty()) m_eventKey = MakeEventKey();
  return m_eventKey;
}

void IInputEventBase::Reset() {
  m_t = 0;
  m_eventKey.clear();
}

Event<const std::string&, const IInputEventBase&>& OnEveryInputEvent() {
  return Global<Event<const std::string&, const IInputEventBase&>>();
}

void InputButtonClickRegisterInfo::AddListener() {
  Clicks().AddListener(event.EventKey(), callBack);
  // The button holds its own copy of the event, so stamping the time leaves the registered one
  // unchanged.
  m_OnClick = m_button->onClick.Add([click = event]() mutable {
    click.m_t = Time::Now();
    Clicks().Dispatch(click);
  });
}

void InputButtonClickRegisterInfo::RemoveListener() {
  Clicks().RemoveListener(event.EventKey(), callBack);
  // The dispatcher is cleared even when the button is gone.
  if (m_button) m_button->onClick.Remove(m_OnClick);
}

}  // namespace game
