#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

/// A sprite's natural size and nine-slice borders, in design units.
struct SpriteInfo {
  float width = 0;
  float height = 0;
  std::array<float, 4> slice{};  ///< Left, top, right, bottom; all zero for a plain sprite.
};

/// Finds sprites by name among the SVG files and alias lists of an asset folder and draws them at any size.
/// Faulty content throws std::runtime_error as "file:line: reason". See docs/sprites.md.
class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::filesystem::path assetFolder);
  SpriteLibrary(SpriteLibrary&&) noexcept;
  SpriteLibrary& operator=(SpriteLibrary&&) noexcept;
  ~SpriteLibrary();

  /// Null when there is no such sprite; otherwise valid for as long as the library.
  const SpriteInfo* Find(std::string_view name);

  /// Stretches the whole sprite, borders included, over the given pixels. Throws when there is no such sprite.
  /// Several threads may do this at once for sprites that were found before.
  Bitmap Rasterize(std::string_view name, int width, int height);

  /// Every file and alias whose name starts with the prefix, sorted.
  std::vector<std::string> Names(std::string_view prefix);

 private:
  class Catalogue;
  std::unique_ptr<Catalogue> catalogue;
};

}  // namespace engine
