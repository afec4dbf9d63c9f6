#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace engine {

using Action = std::function<void()>;
using ListenerId = int;

/// A chain of callbacks that is safe to change while it runs. An error ends the run and reaches the caller.
template <class... Args>
class Event {
 public:
  ListenerId Add(std::function<void(Args...)> callback) {
    listeners.push_back(std::make_shared<Listener>(Listener{++lastId, std::move(callback)}));
    return lastId;
  }
  void Remove(ListenerId id) {
    std::erase_if(listeners, [id](const auto& listener) { return listener->removed = listener->id == id; });
  }
  void Clear() {
    for (const auto& listener : listeners) listener->removed = true;
    listeners.clear();
  }
  /// Makes `callback` the only listener.
  void Set(std::function<void(Args...)> callback) {
    Clear();
    Add(std::move(callback));
  }
  bool IsEmpty() const { return listeners.empty(); }

  void operator()(Args... arguments) const {
    for (const auto snapshot = listeners; const auto& listener : snapshot) {
      if (!listener->removed) listener->callback(arguments...);
    }
  }

 private:
  struct Listener {
    ListenerId id;
    std::function<void(Args...)> callback;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Listener>> listeners;
  ListenerId lastId = 0;
};

}  // namespace engine
