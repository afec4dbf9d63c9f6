/*
 * Reads files below the device's asset folder, and finds layouts for callers who can wait a frame.
 * File reads pass through one existence check, which also bars paths that lead upwards. Background
 * requests wait in a list that the Timers phase empties, except for those made in the current
 * frame.
 */
#include "engine/scene/Resources.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/scene/LayoutLibrary.h"

namespace engine {
namespace {

std::string FullPath(const std::string& file) { return GetDevice().assetFolder + "/" + file; }

struct BackgroundLoads {
  struct Request {
    std::string path;
    std::function<void(const Prefab&)> done;
    std::int64_t frame;
  };

  BackgroundLoads() {
    AtPhase(Phase::Timers, [this] { Step(); });
  }

  void Step() {
    // Swapped out first, as a callback may request another load during the loop.
    for (auto& request : std::exchange(requests, {})) {
      // Puts off a request made earlier in this same frame, so that the callback never runs in the
      // frame of the call.
      if (request.frame == Time::FrameCount()) {
        requests.push_back(std::move(request));
      } else {
        Guard("Background load: ", [&] { request.done(Prefab(Global<LayoutLibrary>().Find(request.path))); });
      }
    }
  }

  std::vector<Request> requests;
};

}  // namespace

// Some names come from saves and server rows, and must not lead out of the folder.
bool Resources::FileExists(const std::string& file) {
  // With an error code, a failing lookup gives false instead of throwing.
  std::error_code ignored;
  return !Contains(file, "..") && std::filesystem::is_regular_file(FullPath(file), ignored);
}

std::optional<std::string> Resources::ReadFile(const std::string& file) {
  if (!FileExists(file)) return std::nullopt;
  const std::ifstream stream(FullPath(file), std::ios::binary);
  if (!stream) return std::nullopt;
  std::ostringstream content;
  content << stream.rdbuf();
  return std::move(content).str();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
  for (const char* extension : {".csv", ".txt"}) {
    // A .csv wins over a .txt of the same name.
    if (auto text = ReadFile(path + extension)) return text;
  }
  Faults::ReportMissing("text", path);
  return std::nullopt;
}

void Resources::LoadInBackground(const std::string& path, std::function<void(const Prefab&)> done) {
  Global<BackgroundLoads>().requests.push_back({path, std::move(done), Time::FrameCount()});
}

}  // namespace engine
