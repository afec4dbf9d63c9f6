#include "engine/core/EventBus.h"

#include <map>

#include "engine/core/Error.h"
#include "engine/core/Global.h"

namespace engine {
namespace {

struct Subscription {
  EventKey key;
  EventBus::Listener listener;
  bool once;
};

struct Bus {
  ListenerId Add(Subscription subscription) {
    subscriptions.emplace(++lastId, std::move(subscription));
    return lastId;
  }

  std::map<ListenerId, Subscription> subscriptions;
  ListenerId lastId = 0;
};

}  // namespace

ListenerId EventBus::Add(const EventKey& key, Listener listener) {
  return Global<Bus>().Add({key, std::move(listener), false});
}

ListenerId EventBus::AddOnce(const EventKey& key, Listener listener) {
  return Global<Bus>().Add({key, std::move(listener), true});
}

void EventBus::Remove(ListenerId id) { Global<Bus>().subscriptions.erase(id); }

void EventBus::Remove(const EventKey& key) {
  std::erase_if(Global<Bus>().subscriptions, [&key](const auto& entry) { return entry.second.key == key; });
}

void EventBus::RemoveAll() { Global<Bus>().subscriptions.clear(); }

void EventBus::Dispatch(const EventKey& key, const EventArgs& arguments) {
  auto& subscriptions = Global<Bus>().subscriptions;
  std::vector<ListenerId> due;
  for (const auto& [id, subscription] : subscriptions) {
    if (subscription.key == key) due.push_back(id);
  }
  for (const ListenerId id : due) {
    const auto found = subscriptions.find(id);
    if (found == subscriptions.end()) continue;
    const Listener listener = found->second.listener;
    if (found->second.once) subscriptions.erase(found);
    Guard("Event listener: ", [&] { listener(arguments); });
  }
}

}  // namespace engine
