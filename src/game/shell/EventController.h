/*
 * Handlers are kept per event name in a chain of type-erased function pointers, and a trigger
 * calls them in the order they were added. The first handler added under a name fixes the argument
 * types for that name, and CheckType holds later additions and removals to them.
 */
#pragma once

#include "game/Game.h"

namespace game {

/// The names of the skill system's events.
struct EventID {
  static constexpr const char* PlayAnimation = "1";
  static constexpr const char* PlayEffect = "2";
  static constexpr const char* Bullet = "3";
  static constexpr const char* FaceToTarget = "4";
};

/// An event bus keyed by name, on which all handlers of one name take the same arguments.
class EventController {
 public:
  // Plain function pointers can be compared, which is how RemoveEventListener finds its entry; a
  // lambda with captures does not fit.
  template <class... Args>
  using Handler = void (*)(Args...);

  template <class... Args>
  void AddEventListener(const std::string& eventType, Handler<Args...> handler) {
    auto& chain = _router[eventType];
    CheckType(chain, typeid(handler), eventType,
              "Try to add not correct event {0}. Current type is {1}, adding type is {2}.");
    chain.emplace_back(handler);
  }

  template <class... Args>
  void RemoveEventListener(const std::string& eventType, Handler<Args...> handler) {
    const auto found = _router.find(eventType);
    if (found == _router.end()) return;
    auto& chain = found->second;
    // Must come before the search, as any_cast throws on an entry of another type.
    CheckType(chain, typeid(handler), eventType,
              "Remove listener {0}\" failed, Current type is {1}, adding type is {2}.");
    const auto same =
        std::ranges::find(chain, handler, [](const std::any& each) { return std::any_cast<Handler<Args...>>(each); });
    // Removes one entry, so a handler added twice stays once.
    if (same != chain.end()) chain.erase(same);
    // With the empty chain gone, the name can be taken by handlers of another type.
    if (chain.empty()) _router.erase(found);
  }

  template <class... Args>
  void TriggerEvent(const std::string& eventType, Args... arguments) {
    if (!_router.contains(eventType)) return;
    // Walks a snapshot, as a handler may add or remove listeners while it runs.
    for (const std::any& each : _router.at(eventType).Snapshot()) {
      // The types must match exactly: triggering with 1 passes an int, and a handler that takes a
      // float is reported and not called.
      if (const auto* handler = std::any_cast<Handler<Args...>>(&each)) {
        Guard("", [&] { (*handler)(arguments...); });
      } else {
        Logger::Error(Format("TriggerEvent {0} error: types of parameters are not match.", eventType));
      }
    }
  }

  void Clear() { _router.clear(); }

 private:
  static void CheckType(const List<std::any>& chain, const std::type_info& type, const std::string& eventType,
                        const char* complaint) {
    if (chain.empty() || chain.front().type() == type) return;
    Fail(
        Format(complaint, eventType, ComponentRegistry::NameOf(chain.front().type()), ComponentRegistry::NameOf(type)));
  }

  std::map<std::string, List<std::any>> _router;
};

}  // namespace game
