#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Prefab.h"

namespace engine {

/// The files under assets/.
struct Resources {
  /// The content of assets/<file>, or nothing.
  static std::optional<std::string> ReadFile(const std::string& file);
  static bool FileExists(const std::string& file);
  /// The text resource <path>.csv or <path>.txt; nothing, and reported, when it is missing.
  static std::optional<std::string> LoadText(const std::string& path);
  /// Completes on a later frame, with a null prefab when there is none.
  static void LoadInBackground(const std::string& path, std::function<void(const Prefab&)> done);
};

}  // namespace engine
