#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace engine {

class FileSystem;
class HttpClient;

NAMED_ENUM(PlatformKind, Desktop, Android, Ios, Windows);
NAMED_ENUM(DeviceLanguage, Chinese, ChineseSimplified, ChineseTraditional, English, Japanese, Korean, Other);

/// The outside world, as an executable hands it to the engine.
struct Device {
  std::string assetFolder;
  std::string dataFolder;
  PlatformKind platform = PlatformKind::Desktop;
  DeviceLanguage language = DeviceLanguage::ChineseSimplified;
  bool networkReachable = true;
  std::uint64_t seed = 1;
  /// In pixels.
  Vec2 screenSize{540, 960};
  /// From 0 to 5; it sets multisampling and the number of particles.
  int qualityLevel = 3;

  /// Unix seconds, UTC.
  std::function<double()> clock = [] { return 0.0; };
  int utcOffsetSeconds = 0;
  /// The real disk unless one is given.
  std::shared_ptr<FileSystem> files;
  std::shared_ptr<HttpClient> http;

  std::function<void(const std::string&)> setClipboard = [](const std::string&) {};
  std::function<std::string()> getClipboard = [] { return std::string(); };
  std::function<void(const std::string&)> openUrl = [](const std::string&) {};
  std::function<void(float intensity, float sharpness, float seconds)> vibrate = [](float, float, float) {};
  std::function<void(bool)> keepScreenAwake = [](bool) {};
  /// On a desktop this only sets the render size; a height of 0 gives the window back its own.
  std::function<void(int width, int height, bool fullScreen)> requestResolution = [](int, int, bool) {};
  /// Switches the system's text entry on, near that pixel rectangle, or off.
  std::function<void(bool on, Rect area)> setTextEntry = [](bool, Rect) {};
};

/// The device of the running engine.
Device& GetDevice();
/// The assets folder beside or above the executable; throws when there is none.
std::string FindAssetFolder();

inline bool IsAndroid() { return GetDevice().platform == PlatformKind::Android; }
inline bool IsIos() { return GetDevice().platform == PlatformKind::Ios; }
inline bool IsWindows() { return GetDevice().platform == PlatformKind::Windows; }

}  // namespace engine
