#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Global.h"
#include "engine/platform/Device.h"

namespace engine {

/// One run of the engine, from start to shutdown; there is one at a time. It draws nothing itself.
class Runtime {
 public:
  explicit Runtime(Device device);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;
  /// Shuts down without the quit notices, as a killed process would.
  ~Runtime();

  /// Builds the first scene and runs the run-at-load entries.
  void Start(const std::string& scene);
  void Frame(float unscaledSeconds);
  /// Each tells the components of a change, and of nothing else.
  void SetFocus(bool focused);
  void SetPaused(bool paused);
  /// Sends "paused" and "quit", runs the after-frame phase once more and unloads everything.
  void Quit();
  bool HasQuit() const { return hasQuit; }

  /// Asks for `Quit` at the end of this frame.
  static void RequestQuit();

 private:
  void StepPhysics();

  double physicsDebt = 0;
  bool isFocused = true;
  bool isPaused = false;
  bool hasQuit = false;
};

bool RegisterRunAtLoad(int order, Action entry);

}  // namespace engine

/// In a .cpp file: runs `entry` once a run, after the first scene is created and before it starts; low orders first.
#define RUN_AT_LOAD(order, entry) ENGINE_AT_STARTUP(::engine::RegisterRunAtLoad(order, entry))
