#pragma once

#include <array>
#include <cstdint>
#include <typeinfo>

#include "engine/scene/Node.h"

namespace engine {

/// A `dynamic_cast` that remembers its outcome for each class; for walks over every node in every frame.
template <class T>
T* CachedCast(Component& component) {
  struct Outcome {
    const std::type_info* type;
    bool matches;
    std::ptrdiff_t offset;
  };
  static std::array<Outcome, 509> outcomes{};

  const std::type_info* type = &typeid(component);
  auto* address = reinterpret_cast<std::byte*>(&component);
  Outcome& outcome = outcomes[reinterpret_cast<std::uintptr_t>(type) % outcomes.size()];
  if (outcome.type != type) [[unlikely]] {
    auto* match = reinterpret_cast<std::byte*>(dynamic_cast<T*>(&component));
    outcome = {type, match != nullptr, match != nullptr ? match - address : 0};
  }
  return outcome.matches ? reinterpret_cast<T*>(address + outcome.offset) : nullptr;
}

/// The node's first running component that is a `T`, which may be any interface; for use within one call.
template <class T>
T* Running(const Node& node) {
  for (const auto& component : node.Components()) {
    if (!component->IsRunning()) continue;
    if (T* match = CachedCast<T>(*component)) return match;
  }
  return nullptr;
}

/// The nearest node, from `start` upwards, with a running `T`.
template <class T>
Ref<Node> NearestRunning(Ref<Node> start) {
  while (start && Running<T>(*start) == nullptr) start = start->Parent();
  return start;
}

}  // namespace engine
