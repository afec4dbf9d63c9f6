/*
 * Defines input events and the dispatcher that hands them to listeners by a text key. An event
 * builds its key from the window, the control, an optional parameter and its kind, and the
 * dispatcher looks up the listeners under it. After these come the dispatcher's own hook and then
 * the global event that hears everything. A button joins in through a register info, whose
 * `AddListener` and `RemoveListener` belong in pairs.
 */
#pragma once

#include "game/Game.h"

namespace game {

NAMED_ENUM(InputUIEventType, Click, Scroll, PressDown, PressUp, LongPress, BeginDrag, Drag, EndDrag);

/// An input event that listeners find by a text key.
class IInputEventBase {
 public:
  virtual ~IInputEventBase() = default;

  /// Worked out once, and kept until `Reset`.
  const std::string& EventKey() const;
  // Needed after changing a part of the key on an event whose key has been read, or the old key
  // stays in use.
  void Reset();

  float m_t = 0;

 protected:
  virtual std::string MakeEventKey() const = 0;

 private:
  mutable std::string m_eventKey;
};

/// The base of input events that come from no control.
class IInputOperationEventBase : public IInputEventBase {
 protected:
  // `Reset` isn't virtual and only clears the key, so this constructor never reaches the pure
  // `MakeEventKey`.
  IInputOperationEventBase() { Reset(); }
};

/// An event of one control of one window.
template <InputUIEventType Kind>
class InputUIEvent : public IInputEventBase {
 public:
  InputUIEvent() = default;
  InputUIEvent(std::string uiName, std::string componentName, std::string pram = {})
      : m_name(std::move(uiName)), m_compName(std::move(componentName)), m_pram(std::move(pram)) {}

  // The window "Shop3" and the control "btnBuy" without a parameter give a key that begins
  // "Shop3.btnBuy..", as an empty part keeps its dots; the kind follows.
  static std::string GetEventKey(const std::string& uiName, const std::string& componentName,
                                 const std::string& pram = {}) {
    return Str(uiName, ".", componentName, ".", pram, ".", Kind);
  }

  static constexpr InputUIEventType m_type = Kind;
  std::string m_name, m_compName, m_pram;

 protected:
  std::string MakeEventKey() const override { return GetEventKey(m_name, m_compName, m_pram); }
};

/// An event that also says where a drag is and how far it has just moved.
template <InputUIEventType Kind>
class InputUIDragEvent : public InputUIEvent<Kind> {
 public:
  InputUIDragEvent() = default;
  // The position is no part of the key, so one listener hears a control's drag wherever it is.
  // `m_delta` starts at zero and is filled in by the sender.
  InputUIDragEvent(std::string uiName, std::string componentName, Vec2 dragPosition = Vec2(0))
      : InputUIEvent<Kind>(std::move(uiName), std::move(componentName)), m_dragPosition(dragPosition) {}

  std::string Serialize() const {
    return Json::Object({{"key", this->EventKey()}, {"x", m_dragPosition.x}, {"y", m_dragPosition.y}}).Dump();
  }

  Vec2 m_dragPosition{0}, m_delta{0};
};

class InputUIOnClickEvent final : public InputUIEvent<InputUIEventType::Click> {
 public:
  using InputUIEvent::InputUIEvent;
};

class InputUIOnScrollEvent final : public InputUIEvent<InputUIEventType::Scroll> {
 public:
  InputUIOnScrollEvent() = default;
  InputUIOnScrollEvent(std::string uiName, std::string componentName, Vec2 position)
      : InputUIEvent(std::move(uiName), std::move(componentName)), m_pos(position) {}

  Vec2 m_pos{0};
};

using InputUILongPressEvent = InputUIEvent<InputUIEventType::LongPress>;
using InputUIOnBeginDragEvent = InputUIDragEvent<InputUIEventType::BeginDrag>;
using InputUIOnDragEvent = InputUIDragEvent<InputUIEventType::Drag>;
using InputUIOnEndDragEvent = InputUIDragEvent<InputUIEventType::EndDrag>;

/// Hears every input event, with its key.
Event<const std::string&, const IInputEventBase&>& OnEveryInputEvent();

/// Hands the events of one type to the listeners under their key; `Global` holds the one of each type.
template <class T>
class InputDispatcher {
 public:
  using Handler = void (*)(const T&);
  using BaseHandler = void (*)(const IInputEventBase&);

  // Typed handlers aren't checked for duplicates: one added twice is called twice.
  void AddListener(const std::string& eventKey, Handler handler) {
    m_Listeners[eventKey].push_back({handler, nullptr});
  }
  // A base handler may be added once per dispatcher, whatever the key: after "a", adding it under
  // "b" fails too.
  void AddListener(const std::string& eventKey, BaseHandler handler) {
    if (!m_ListenerHash.insert(handler).second) Fail("The listener has already been added: " + eventKey);
    m_Listeners[eventKey].push_back({nullptr, handler});
  }
  void RemoveListener(const std::string& eventKey, Handler handler) {
    m_Listeners[eventKey].Remove(Listener{handler, nullptr});
  }
  // The key must be the one the handler was added under, as the set remembers only the handler.
  void RemoveListener(const std::string& eventKey, BaseHandler handler) {
    if (m_ListenerHash.erase(handler) == 0) {
      Fail("RemoveListener Exception: dont find Listener Hash ! eventKey: ->" + eventKey + "<-");
    }
    m_Listeners[eventKey].Remove(Listener{nullptr, handler});
  }

  // An event of another type makes the cast throw `std::bad_cast`.
  void Dispatch(const IInputEventBase& event) { Dispatch(dynamic_cast<const T&>(event)); }
  void Dispatch(const T& event) {
    // A handler may add or remove listeners, so the loop walks a snapshot. A key nobody listens to
    // yields an empty list.
    for (const Listener& listener : m_Listeners[event.EventKey()].Snapshot()) {
      // Just one of the two is set in each listener; the null one becomes an empty function and is
      // skipped.
      DispatchSingleEvent(event, listener.typed);
      DispatchSingleEvent(event, listener.base);
    }
    DispatchSingleEvent(event, OnEventDispatch);
    Guard("", [&event] { OnEveryInputEvent()(event.EventKey(), event); });
  }
  static void DispatchSingleEvent(const T& event, const std::function<void(const T&)>& handler) {
    if (handler) Guard("", [&] { handler(event); });
  }

  std::function<void(const T&)> OnEventDispatch;

 private:
  struct Listener {
    Handler typed;
    BaseHandler base;
    bool operator==(const Listener&) const = default;
  };

  std::map<std::string, List<Listener>> m_Listeners;
  std::set<BaseHandler> m_ListenerHash;
};

/// Ties a button's clicks to a listener under an event key.
struct InputButtonClickRegisterInfo {
  void AddListener();
  void RemoveListener();

  InputUIOnClickEvent event;
  // A plain function pointer, so that it can be compared when the listener is looked up or
  // removed.
  InputDispatcher<InputUIOnClickEvent>::Handler callBack;
  Ref<Button> m_button;
  // Set by `AddListener`; `RemoveListener` needs it to detach from the button.
  ListenerId m_OnClick = 0;
};

}  // namespace game
