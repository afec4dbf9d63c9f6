#pragma once

#include <functional>

namespace engine {

/// Runs `step` once when the engine shuts down, latest first.
void AtShutdown(std::function<void()> step);
/// Runs `step` at every shutdown of the engine.
void AtEveryShutdown(std::function<void()> step);
void RunShutdownSteps();

/// The one `T` of this run: made on first use and gone at shutdown, so that a test can restart the game.
template <class T>
T& Global() {
  static T* instance = nullptr;
  if (instance == nullptr) [[unlikely]] {
    instance = new T();
    AtShutdown([] {
      delete instance;
      instance = nullptr;
    });
  }
  return *instance;
}

template <class... T>
bool ResetEachRun(T&... variables) {
  (AtEveryShutdown([&variables, initial = variables] { variables = initial; }), ...);
  return true;
}

}  // namespace engine

#define ENGINE_JOIN_(a, b) a##b
#define ENGINE_JOIN(a, b) ENGINE_JOIN_(a, b)
#define ENGINE_AT_STARTUP(call) [[maybe_unused]] static const bool ENGINE_JOIN(startup, __COUNTER__) = (call)

/// In a .cpp file: gives static variables their initial values again whenever the engine shuts down.
#define RESET_EACH_RUN(...) ENGINE_AT_STARTUP(::engine::ResetEachRun(__VA_ARGS__))
