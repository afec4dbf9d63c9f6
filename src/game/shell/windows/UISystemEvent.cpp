/*
 * Keeps listeners for window events in one global registry, with one table for all windows and one
 * for each window name. Dispatch runs the general listeners first and then those for the window's
 * name, handing both the window and the event's arguments.
 */
#include "game/shell/windows/UISystemEvent.h"

namespace game {
namespace {

using Callbacks = std::map<UIEvent, Event<UIWindowBase&, const EventArgs&>>;

struct Registry {
  Callbacks s_allUIEvents;
  std::map<std::string, Callbacks> s_singleUIEvents;
};

void Run(const Callbacks& callbacks, UIWindowBase& ui, UIEvent event, const EventArgs& objs) {
  // Uses find, so dispatching an event without listeners adds no empty entry.
  const auto found = callbacks.find(event);
  if (found != callbacks.end()) Guard("UISystemEvent Dispatch error:", [&] { found->second(ui, objs); });
}

}  // namespace

ListenerId UISystemEvent::RegisterAllUIEvent(UIEvent event, UICallBack callback) {
  return Global<Registry>().s_allUIEvents[event].Add(std::move(callback));
}

void UISystemEvent::RemoveAllUIEvent(UIEvent event, ListenerId callback) {
  auto& callbacks = Global<Registry>().s_allUIEvents;
  // Logs only if nothing was ever registered for the event, as entries stay after their last
  // listener is removed.
  if (!callbacks.contains(event)) return Logger::Error(Str("RemoveAllUIEvent don't exits: ", event));
  callbacks.at(event).Remove(callback);
}

void UISystemEvent::RegisterEvent(const std::string& uiName, UIEvent event, UICallBack callback) {
  Global<Registry>().s_singleUIEvents[uiName][event].Add(std::move(callback));
}

void UISystemEvent::Dispatch(const Ref<UIWindowBase>& ui, UIEvent event, const EventArgs& objs) {
  if (!ui) return Logger::Error("Dispatch l_UI is null!");
  const auto& registry = Global<Registry>();
  Run(registry.s_allUIEvents, *ui, event, objs);
  const auto named = registry.s_singleUIEvents.find(ui->UIName());
  if (named != registry.s_singleUIEvents.end()) Run(named->second, *ui, event, objs);
}

}  // namespace game
