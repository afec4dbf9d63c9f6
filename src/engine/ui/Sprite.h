#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

/// A picture by its resource path. A missing one is null, draws nothing and is reported; so is "", unreported.
class Sprite {
 public:
  Sprite() = default;
  Sprite(const std::string& path);
  Sprite(const char* path) : Sprite(std::string(path)) {}

  static bool Exists(const std::string& path);

  explicit operator bool() const { return entry != nullptr; }
  const std::string& Path() const;
  /// In design units.
  Vec2 Size() const;
  /// The nine-slice borders: left, top, right, bottom.
  Vec4 Slice() const;
  bool operator==(const Sprite&) const = default;

 private:
  struct Entry;
  const Entry* entry = nullptr;
};

void ReadValue(const std::string& text, Sprite& value);

}  // namespace engine
