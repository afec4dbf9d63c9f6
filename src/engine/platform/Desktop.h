#pragma once

#include <functional>
#include <string>

#include "engine/platform/Device.h"

namespace engine {

/// What an executable runs in a desktop window.
struct DesktopApp {
  std::string title;
  /// The name of its folder in the user's data folder.
  std::string saveFolder;
  /// A sprite.
  std::string icon;
  std::string firstScene;
  /// May change the device before the engine starts.
  std::function<void(Device&)> prepareDevice = [](Device&) {};
  /// Runs once the engine has started, before the first scene.
  std::function<void()> wire = [] {};
};

/// Runs until the player quits and gives the exit status. What keeps it from starting goes to standard error.
int RunOnDesktop(const DesktopApp& app);

/// The language of a locale such as "zh" and "TW"; simplified Chinese when there is none.
DeviceLanguage LanguageOfLocale(const std::string& language, const std::string& country);

}  // namespace engine
