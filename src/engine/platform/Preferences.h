#pragma once

#include <string>

namespace engine {

/// A few texts that belong to the device, kept in one plain file of the data folder.
struct Preferences {
  static bool Has(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback = {});
  /// The change is written at the end of the frame.
  static void SetString(const std::string& key, const std::string& value);
  /// Writes any change now; a failure is logged, and tried again at the end of each frame.
  static void Save();
};

}  // namespace engine
