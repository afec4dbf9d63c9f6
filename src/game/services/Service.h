#pragma once

#include "game/Game.h"

namespace game {

/// A component on an object of its own that lasts the whole run. It is made at load, or by an earlier use.
template <class T>
class Service : public Component {
 public:
  static void Init() {
    if (instance) return;
    const Ref<Node> object = Node::Create(T::kObjectName);
    object->KeepAcrossScenes();
    instance = object->Add<T>();
  }

  static T& Instance() {
    Init();
    return *instance;
  }

 private:
  Service() = default;
  friend T;

  static inline Ref<T> instance;
};

}  // namespace game
