#pragma once

#include <memory>

#include "game/Game.h"

namespace game {

template <class Table, NamedEnum Column, class Key>
class ConfigTable;

class SingletonException : public Error {
 public:
  using Error::Error;
};

/// The one `T` of a run, made on first use. `Init` runs after construction, and a failure stores nothing.
template <class T>
class Singleton : public Object {
 public:
  static T& Instance() {
    Slot& slot = Global<Slot>();
    if (!slot.instance) [[unlikely]] {
      auto made = std::make_shared<T>();
      static_cast<Singleton&>(*made).Init();
      slot.instance = std::move(made);
    }
    return *slot.instance;
  }

  /// The next use builds a fresh one. The old one lasts out the frame, as its code may still be running.
  static void DropInstance() {
    Timers::After(0, [old = std::move(Global<Slot>().instance)] {}, TimeKind::Unscaled);
  }

  virtual void Init() {}

 private:
  Singleton() {
    if (Global<Slot>().instance) {
      throw SingletonException("This " + ComponentRegistry::NameOf(typeid(T)) + " Singleton Instance is not null !!!");
    }
  }
  friend T;
  // A config table derives through its template.
  template <class, NamedEnum, class>
  friend class ConfigTable;

  struct Slot {
    std::shared_ptr<T> instance;
  };
};

/// A component that must exist once: a second one removes itself.
template <class T>
class SingletonComponent : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance) instance = Scenes::Find<T>();
    if (!instance) Logger::Error(ComponentRegistry::NameOf(typeid(T)) + "is nothing");
    return instance;
  }

  void Bind(Binder& bind) override { BIND_PROPERTIES(isDontDestroy); }
  void OnCreated() override {
    if (CheckInstance() && isDontDestroy) GetNode().KeepAcrossScenes();
  }

 protected:
  bool CheckInstance() {
    if (Instance() == this) return true;
    DestroyComponent();
    return false;
  }

  bool isDontDestroy = false;

 private:
  SingletonComponent() = default;
  friend T;

  static inline Ref<T> instance;
};

/// The persistent object that carries every `DDOLSingleton`.
Ref<Node> SingletonHolder();

/// A component made on first use, on an object that survives scene loads.
template <class T>
class DDOLSingleton : public Component {
 public:
  static Ref<T> Instance() {
    if (!instance) instance = SingletonHolder()->Add<T>();
    return instance;
  }

  void OnAppQuit() override { instance = nullptr; }

 private:
  DDOLSingleton() = default;
  friend T;

  static inline Ref<T> instance;
};

}  // namespace game
