#pragma once

#include <string>

#include "engine/core/Math.h"

namespace engine {

struct Bitmap;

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
  /// Several threads may do this at once, while no sprite is being looked up.
  Bitmap Rasterize(int width, int height) const;
  bool operator==(const Sprite&) const = default;

 private:
  struct Entry;
  static const Entry* Find(const std::string& path);

  const Entry* entry = nullptr;
};

void ReadValue(const std::string& text, Sprite& value);

}  // namespace engine
