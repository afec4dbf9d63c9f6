#include "game/shell/Log.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "game/shell/ApplicationManager.h"

namespace game {
namespace {

/// Appends log lines, from any thread, to the day's file.
class LogWriter {
 public:
  void Open() {
    const std::scoped_lock lock(mutex);
    if (file.is_open()) return;
    const std::filesystem::path folder = std::filesystem::path(GetDevice().dataFolder) / "Log";
    // A log that can't be opened stays silent: it must never stop the game.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    file.open(folder / (DateTime::Now().ToString("yyyy-MM-dd") + ".txt"), std::ios::app);
    ApplicationManager::s_OnApplicationQuit.Add([this] { Close(); });
  }

  void Write(const std::string& text, LogLevel level) {
    const std::scoped_lock lock(mutex);
    if (level != LogLevel::Log && level != LogLevel::Warning) {
      file << kSeparator << '\n' << DateTime::Now().ToString() << ' ' << NameOf(level) << '\n';
    }
    file << text << '\n' << std::flush;
  }

 private:
  static constexpr const char* kSeparator = "----------------------------------------";

  void Close() {
    const std::scoped_lock lock(mutex);
    file.close();
  }

  std::mutex mutex;
  std::ofstream file;
};

std::chrono::steady_clock::time_point clockerStart;

}  // namespace

void Log::Init(bool isOpenLog) {
  Logger::SetEnabled(isOpenLog);
  if (!isOpenLog) return;
  Global<LogWriter>().Open();
  Logger::SetListener([](const std::string& text, LogLevel level) { Global<LogWriter>().Write(text, level); });
  AtShutdown([] { Logger::SetListener({}); });
}

void Log::Error(const std::string& msg) {
  if (ApplicationManager::isDeveloping()) Logger::Error(msg);
}

void Clocker::Start() { clockerStart = std::chrono::steady_clock::now(); }

void Clocker::Stop(const std::string& label) {
  const auto elapsed = std::chrono::steady_clock::now() - clockerStart;
  Logger::Info(Str(label, std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count(), "ms"));
}

void Clocker::Restart(const std::string& label) {
  Stop(label);
  Start();
}

}  // namespace game
