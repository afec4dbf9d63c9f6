#pragma once

#include <any>
#include <string>
#include <typeinfo>

#include "engine/core/Event.h"
#include "engine/core/List.h"

namespace engine {

/// Names a global event by a text or an enumeration value.
struct EventKey {
  EventKey(std::string name) : text(std::move(name)) {}
  EventKey(const char* name) : text(name) {}
  template <class E>
    requires std::is_enum_v<E>
  EventKey(E member) : text(typeid(E).name() + std::to_string(static_cast<int>(member))) {}
  bool operator==(const EventKey&) const = default;

  std::string text;
};

using EventArgs = List<std::any>;

/// The global events. Each listener runs in a guard of its own, and may change the bus.
struct EventBus {
  using Listener = std::function<void(const EventArgs&)>;

  static ListenerId Add(const EventKey& key, Listener listener);
  static ListenerId AddOnce(const EventKey& key, Listener listener);
  static void Remove(ListenerId id);
  static void Remove(const EventKey& key);
  static void RemoveAll();
  static void Dispatch(const EventKey& key, const EventArgs& arguments = {});
};

}  // namespace engine
