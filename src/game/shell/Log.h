#pragma once

#include "game/Game.h"

namespace game {

/// The switch of the log, and its copy in a file of the folder "Log" beside the saves.
struct Log {
  static void Init(bool isOpenLog);
  /// Written only in developer mode.
  static void Error(const std::string& msg);
};

/// Times a stretch of code by the real clock.
struct Clocker {
  static void Start();
  /// Logs the label and the milliseconds since `Start`.
  static void Stop(const std::string& label);
  static void Restart(const std::string& label);
};

}  // namespace game
