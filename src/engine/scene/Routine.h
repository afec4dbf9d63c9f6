#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct RoutineRun;

/// What a routine waits for. Every wait lasts at least a frame and carries no remainder over.
struct Wait {
  enum class Kind { Scaled, Unscaled, EndOfFrame };
  Kind kind = Kind::Scaled;
  float seconds = 0;
  std::function<bool()> condition = nullptr;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::Scaled, seconds}; }
inline Wait UnscaledSeconds(float seconds) { return {Wait::Kind::Unscaled, seconds}; }
inline Wait NextFrame() { return {}; }
/// The end of the current frame.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }
inline Wait Until(std::function<bool()> condition) { return {Wait::Kind::Scaled, 0, std::move(condition)}; }

/// A coroutine run by `Component::StartRoutine`; it may await a `Wait` or another routine.
/// Write it as a member function with by-value parameters, never as a capturing lambda.
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    std::suspend_always await_transform(Wait wait);
    std::suspend_always await_transform(Routine inner);

    RoutineRun* run = nullptr;
    std::exception_ptr error;
  };

  Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle) handle.destroy();
  }

 private:
  friend struct RoutineRun;
  explicit Routine(std::coroutine_handle<promise_type> started) : handle(started) {}
  std::coroutine_handle<promise_type> handle;
};

/// A started routine; the default handle stands for none.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

  bool IsRunning() const;
  void Stop();

 private:
  std::weak_ptr<RoutineRun> run;
};

}  // namespace engine
