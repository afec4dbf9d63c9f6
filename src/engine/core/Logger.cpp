/*
 * Sends each log line to standard error and then to one listener. A single lock guards the switch
 * and the listener.
 */
#include "engine/core/Logger.h"

#include <cstdio>
#include <mutex>

#include "engine/core/Global.h"

namespace engine {
namespace {

// Worker threads log too.
std::recursive_mutex mutex;
bool isEnabled = true;
Logger::Listener currentListener;
RESET_EACH_RUN(isEnabled, currentListener);

}  // namespace

void Logger::Write(LogLevel level, const std::string& text) {
  const std::scoped_lock lock(mutex);
  if (!isEnabled) return;
  std::fprintf(stderr, "[%s] %s\n", NameOf(level).c_str(), text.c_str());
  // The lock is still held here. As it is recursive, a listener that logs on this thread re-enters
  // instead of deadlocking.
  if (currentListener) currentListener(text, level);
}

bool Logger::IsEnabled() {
  const std::scoped_lock lock(mutex);
  return isEnabled;
}

void Logger::SetEnabled(bool enabled) {
  const std::scoped_lock lock(mutex);
  isEnabled = enabled;
}

void Logger::SetListener(Listener listener) {
  const std::scoped_lock lock(mutex);
  currentListener = std::move(listener);
}

}  // namespace engine
