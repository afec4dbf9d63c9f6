#pragma once

#include <functional>
#include <string>

#include "engine/core/Enum.h"

namespace engine {

NAMED_ENUM(LogLevel, Error, Assert, Warning, Log, Exception);

/// The log: lines go to standard error and to the listener while it is switched on.
struct Logger {
  using Listener = std::function<void(const std::string& text, LogLevel level)>;

  static void Info(const std::string& text) { Write(LogLevel::Log, text); }
  static void Warning(const std::string& text) { Write(LogLevel::Warning, text); }
  static void Error(const std::string& text) { Write(LogLevel::Error, text); }
  static void Write(LogLevel level, const std::string& text);

  static bool IsEnabled();
  static void SetEnabled(bool enabled);
  static void SetListener(Listener listener);
};

}  // namespace engine
