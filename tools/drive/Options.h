#pragma once

#include "drive/Arguments.h"

namespace drive {

/// The made-up device that a driver plays on.
struct Options {
  /// From a command line, without the program's name; throws on anything that it does not know.
  static Options Parse(const List<std::string>& words);

  bool sandbox = false;
  /// Empty for a fresh temporary folder.
  std::string dataFolder;
  std::uint64_t seed = 1;
  /// Unix seconds at the start: 2024-03-15 12:00:00 UTC, a Friday.
  double clock = 1710504000;
  Vec2 size{540, 960};
  DeviceLanguage language = DeviceLanguage::ChineseSimplified;
  PlatformKind platform = PlatformKind::Desktop;
  /// Empty starts the engine with no scene and without the game.
  std::string scene = "MainScene";
};

}  // namespace drive
