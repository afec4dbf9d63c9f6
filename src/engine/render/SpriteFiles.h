#pragma once

#include <map>
#include <optional>

#include "engine/render/Compositing.h"
#include "engine/render/SpriteLibrary.h"

/// Readers of the two kinds of sprite file: SVG pictures and alias lists.
namespace engine::sprites {

using Box = std::array<float, 4>;  // x, y, width, height

/// One picture of an alias, and how it is cut, placed and coloured.
struct Layer {
  std::string origin;
  std::string source;
  std::string mask;
  std::optional<Box> crop;
  std::optional<Box> rect;
  Tint tint = kNoTint;
  bool grey = false;
  bool flip = false;
};

/// A sprite that is made of other sprites.
struct Alias {
  std::string origin;
  std::optional<std::array<float, 2>> size;
  std::optional<std::array<float, 4>> slice;
  std::vector<Layer> layers;
};

using Aliases = std::map<std::string, Alias, std::less<>>;

[[noreturn]] void Fail(const std::string& origin, const std::string& reason);
void ReadAliases(const std::filesystem::path& path, Aliases& aliases);
SpriteInfo ReadSvgInfo(const std::filesystem::path& path);
/// Stretches the picture over the whole target.
void DrawSvg(const std::filesystem::path& path, Bitmap& target);

}  // namespace engine::sprites
