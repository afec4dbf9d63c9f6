#include "engine/render/SpriteLibrary.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/render/Parallel.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxPixelsPerSide = 8192;
/// A large picture is rasterised in bands, each on a thread of its own.
constexpr int kPixelsPerBand = 50000;
constexpr int kMostBands = 8;

using Box = std::array<float, 4>;  // x, y, width, height
using Tint = std::array<std::uint8_t, 4>;
constexpr Tint kNoTint{255, 255, 255, 255};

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

struct Alias {
  std::string origin;
  std::optional<std::array<float, 2>> size;
  std::optional<std::array<float, 4>> slice;
  std::vector<Layer> layers;
};

[[noreturn]] void Fail(const std::string& origin, const std::string& reason) {
  throw std::runtime_error(origin + ": " + reason);
}

/// A parsed XML file whose readers report faults by line.
class XmlFile {
 public:
  explicit XmlFile(const fs::path& file) : path(file.string()) {
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    text = std::move(content).str();
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) Fail(OriginAt(result.offset), result.description());
  }

  pugi::xml_node Root() const { return document.document_element(); }
  std::string Origin(pugi::xml_node node) const { return OriginAt(node.offset_debug()); }

  void Require(bool condition, pugi::xml_node node, const std::string& reason) const {
    if (!condition) Fail(Origin(node), reason);
  }

  void RequireElement(pugi::xml_node node, const std::string& name) const {
    Require(node.name() == name, node, "expected <" + name + ">");
  }

  template <std::size_t Count>
  std::optional<std::array<float, Count>> Numbers(pugi::xml_node node, const std::string& name) const {
    const auto attribute = node.attribute(name.c_str());
    if (!attribute) return std::nullopt;
    std::istringstream input(attribute.value());
    std::array<float, Count> numbers{};
    for (float& number : numbers) input >> number;
    std::string rest;
    Require(input && !(input >> rest), node, "'" + name + "' needs " + std::to_string(Count) + " number(s)");
    return numbers;
  }

  std::optional<Box> Area(pugi::xml_node node, const std::string& name) const {
    const auto box = Numbers<4>(node, name);
    Require(!box || ((*box)[2] > 0 && (*box)[3] > 0), node, "'" + name + "' is empty");
    return box;
  }

  Tint Colour(pugi::xml_node node, const std::string& name) const {
    std::string hex = node.attribute(name.c_str()).as_string("#ffffff");
    if (hex.size() == 7) hex += "ff";
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    const bool valid = hex.size() == 9 && hex[0] == '#' && std::from_chars(hex.data() + 1, end, value, 16).ptr == end;
    Require(valid, node, "'" + name + "' is not #rrggbb or #rrggbbaa");
    return {std::uint8_t(value >> 24), std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
  }

 private:
  std::string OriginAt(std::ptrdiff_t offset) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    return path + ":" + std::to_string(1 + std::count(text.begin(), end, '\n'));
  }

  std::string path;
  std::string text;
  pugi::xml_document document;
};

void CheckAttributes(const XmlFile& file, pugi::xml_node node) {
  static const std::set<std::string_view> ofSprite{"name", "size", "slice"};
  static const std::set<std::string_view> ofLayer{"source", "crop", "rect", "mask", "grey", "tint", "flip"};
  const bool isSprite = std::string_view(node.name()) == "Sprite";
  const bool isLayer = !isSprite || node.attribute("source");
  for (const auto attribute : node.attributes()) {
    const std::string name = attribute.name();
    const bool known = (isSprite && ofSprite.contains(name)) || (isLayer && ofLayer.contains(name));
    file.Require(known, node, "unexpected attribute '" + name + "'");
  }
}

Layer ReadLayer(const XmlFile& file, pugi::xml_node node) {
  CheckAttributes(file, node);
  file.Require(node.attribute("source"), node, "a layer needs a 'source'");
  return {.origin = file.Origin(node),
          .source = node.attribute("source").value(),
          .mask = node.attribute("mask").value(),
          .crop = file.Area(node, "crop"),
          .rect = file.Area(node, "rect"),
          .tint = file.Colour(node, "tint"),
          .grey = node.attribute("grey").as_bool(),
          .flip = node.attribute("flip").as_bool()};
}

Alias ReadAlias(const XmlFile& file, pugi::xml_node node) {
  file.RequireElement(node, "Sprite");
  CheckAttributes(file, node);
  Alias alias{file.Origin(node), file.Numbers<2>(node, "size"), file.Numbers<4>(node, "slice"), {}};
  file.Require(!alias.size || std::ranges::min(*alias.size) > 0, node, "'size' is empty");
  if (node.attribute("source")) alias.layers.push_back(ReadLayer(file, node));
  for (const auto child : node.children()) {
    file.RequireElement(child, "Layer");
    alias.layers.push_back(ReadLayer(file, child));
  }
  file.Require(!alias.layers.empty(), node, "a sprite needs a 'source' or a <Layer>");
  return alias;
}

SpriteInfo ReadSvgInfo(const fs::path& path) {
  const XmlFile file(path);
  const auto root = file.Root();
  const SpriteInfo info{root.attribute("width").as_float(), root.attribute("height").as_float(),
                        file.Numbers<4>(root, "data-slice").value_or(Box{})};
  file.Require(info.width > 0 && info.height > 0, root, "the root needs a 'width' and a 'height'");
  return info;
}

Bitmap Blank(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxPixelsPerSide) {
    throw std::runtime_error("cannot draw a sprite at " + std::to_string(width) + " x " + std::to_string(height));
  }
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

std::uint8_t* PixelAt(Bitmap& bitmap, int x, int y) { return &bitmap.rgba[(std::size_t(y) * bitmap.width + x) * 4]; }
std::uint8_t Multiply(int a, int b) { return std::uint8_t((a * b + 127) / 255); }
int Round(float value) { return int(std::lround(value)); }

/// Some whole rows of a bitmap.
struct Band {
  int top, height;
};

// The SVG loader only scales uniformly, so the document itself is resized around the band's part of its view box.
std::string ResizedSvg(const fs::path& path, const Bitmap& target, Band band) {
  const XmlFile file(path);
  auto root = file.Root();
  const auto view = file.Area(root, "viewBox");
  file.Require(view.has_value(), root, "the root needs a 'viewBox'");
  const auto [x, y, width, height] = *view;
  const double row = double(height) / target.height;
  root.attribute("viewBox") = fmt::format("{} {:f} {} {:f}", x, y + row * band.top, width, row * band.height).c_str();
  root.attribute("width") = target.width;
  root.attribute("height") = band.height;
  root.remove_attribute("preserveAspectRatio");
  root.append_attribute("preserveAspectRatio") = "none";
  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

void DrawSvgBand(const fs::path& path, Bitmap& target, Band band) {
  const std::string text = ResizedSvg(path, target, band);
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), int(text.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, 0, 0),
                                                                         SDL_FreeSurface);
  SDL_RWclose(stream);
  if (!surface) Fail(path.string(), IMG_GetError());
  for (int y = 0; y < std::min(band.height, surface->h); ++y) {
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
    std::uint8_t* to = PixelAt(target, 0, band.top + y);
    for (int x = 0; x < std::min(target.width, surface->w); ++x, from += 4, to += 4) {
      for (int channel = 0; channel < 3; ++channel) to[channel] = Multiply(from[channel], from[3]);
      to[3] = from[3];
    }
  }
}

void DrawSvg(const fs::path& path, Bitmap& target) {
  const int bands = std::clamp(target.width * target.height / kPixelsPerBand, 1, kMostBands);
  InParallel(bands, [&](std::size_t index) {
    const int top = target.height * int(index) / bands;
    DrawSvgBand(path, target, {top, target.height * int(index + 1) / bands - top});
  });
}

void DrawOver(Bitmap& target, Bitmap& source, int left, int top) {
  for (int y = std::max(0, top); y < std::min(target.height, top + source.height); ++y) {
    for (int x = std::max(0, left); x < std::min(target.width, left + source.width); ++x) {
      const std::uint8_t* from = PixelAt(source, x - left, y - top);
      if (from[3] == 0) continue;
      std::uint8_t* to = PixelAt(target, x, y);
      for (int channel = 0; channel < 4; ++channel) to[channel] = from[channel] + Multiply(to[channel], 255 - from[3]);
    }
  }
}

void Mirror(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width / 2; ++x) {
      std::uint8_t* left = PixelAt(bitmap, x, y);
      std::swap_ranges(left, left + 4, PixelAt(bitmap, bitmap.width - 1 - x, y));
    }
  }
}

void ApplyTint(Bitmap& bitmap, Tint tint) {
  for (int channel = 0; channel < 3; ++channel) tint[channel] = Multiply(tint[channel], tint[3]);
  for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = Multiply(bitmap.rgba[i], tint[i % 4]);
}

void ApplyMask(Bitmap& bitmap, const Bitmap& mask) {
  for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = Multiply(bitmap.rgba[i], mask.rgba[i | 3]);
}

}  // namespace

/// The alias lists, and what has been learnt about each name asked for so far.
class SpriteLibrary::Catalogue {
 public:
  explicit Catalogue(fs::path assetFolder) : folder(std::move(assetFolder)) {
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(folder / "Sprites", absent)) {
      if (entry.path().extension() == ".xml") ReadAliases(entry.path());
    }
  }

  const SpriteInfo* Find(std::string_view name) {
    auto found = entries.find(name);
    if (found == entries.end()) found = entries.emplace(name, Resolve(name)).first;
    return found->second ? &found->second->info : nullptr;
  }

  Bitmap Rasterize(std::string_view name, int width, int height) {
    if (!Find(name)) throw std::runtime_error("no sprite '" + std::string(name) + "'");
    const Entry& entry = *entries.find(name)->second;
    Bitmap bitmap = Blank(width, height);
    if (entry.alias) {
      DrawLayers(entry.alias->layers, entry.info, bitmap);
    } else {
      DrawSvg(SvgPath(name), bitmap);
    }
    return bitmap;
  }

  std::vector<std::string> Names(std::string_view prefix) const {
    std::set<std::string> names;
    for (const auto& [name, alias] : aliases) names.insert(name);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".svg") continue;
      names.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return {names.begin(), names.end()};
  }

 private:
  struct Entry {
    SpriteInfo info;
    const Alias* alias = nullptr;
  };

  struct Patch {
    Bitmap pixels;
    int left = 0, top = 0;
  };

  fs::path SvgPath(std::string_view name) const { return folder / (std::string(name) + ".svg"); }

  void ReadAliases(const fs::path& path) {
    const XmlFile file(path);
    file.RequireElement(file.Root(), "Sprites");
    for (const auto node : file.Root().children()) {
      Alias alias = ReadAlias(file, node);
      const std::string name = node.attribute("name").value();
      file.Require(!name.empty(), node, "a sprite needs a 'name'");
      const auto [place, added] = aliases.try_emplace(name, std::move(alias));
      file.Require(added, node, "'" + name + "' is also defined at " + place->second.origin);
    }
  }

  std::optional<Entry> Resolve(std::string_view name) {
    if (fs::is_regular_file(SvgPath(name))) return Entry{ReadSvgInfo(SvgPath(name))};
    const auto found = aliases.find(name);
    if (found == aliases.end()) return std::nullopt;
    const Alias& alias = found->second;
    CheckForCycles(alias, {});
    for (const Layer& layer : alias.layers) CheckSources(layer);
    return Entry{Measure(alias), &alias};
  }

  void CheckForCycles(const Alias& alias, std::set<const Alias*> users) const {
    if (!users.insert(&alias).second) Fail(alias.origin, "the sprite is derived from itself");
    for (const Layer& layer : alias.layers) {
      for (const std::string& name : {layer.source, layer.mask}) {
        const auto found = aliases.find(name);
        if (found != aliases.end() && !fs::is_regular_file(SvgPath(name))) CheckForCycles(found->second, users);
      }
    }
  }

  void CheckSources(const Layer& layer) {
    if (!Find(layer.source)) Fail(layer.origin, "no sprite '" + layer.source + "'");
    if (!layer.mask.empty() && !Find(layer.mask)) Fail(layer.origin, "no sprite '" + layer.mask + "'");
  }

  SpriteInfo Measure(const Alias& alias) {
    const Layer& first = alias.layers.front();
    SpriteInfo info = *Find(first.source);
    if (first.flip) std::swap(info.slice[0], info.slice[2]);
    if (alias.layers.size() > 1) info.slice = {};
    if (first.crop) info = {(*first.crop)[2], (*first.crop)[3], {}};
    if (alias.size) info = {(*alias.size)[0], (*alias.size)[1], info.slice};
    info.slice = alias.slice.value_or(info.slice);
    return info;
  }

  void DrawLayers(const std::vector<Layer>& layers, const SpriteInfo& sprite, Bitmap& target) {
    std::vector<Patch> patches(layers.size());
    const auto make = [&](std::size_t index) { patches[index] = RasterizeLayer(layers[index], sprite, target); };
    InParallel(layers.size(), make);
    for (Patch& patch : patches) {
      const bool fills = patch.left == 0 && patch.top == 0 && patch.pixels.width == target.width &&
                         patch.pixels.height == target.height;
      if (fills && &patch == &patches.front()) {
        target = std::move(patch.pixels);
      } else {
        DrawOver(target, patch.pixels, patch.left, patch.top);
      }
    }
  }

  Patch RasterizeLayer(const Layer& layer, const SpriteInfo& sprite, const Bitmap& target) {
    const auto [x, y, width, height] = layer.rect.value_or(Box{0, 0, sprite.width, sprite.height});
    const float scaleX = float(target.width) / sprite.width;
    const float scaleY = float(target.height) / sprite.height;
    Bitmap pixels = RasterizeCrop(layer, std::max(1, Round(width * scaleX)), std::max(1, Round(height * scaleY)));
    if (layer.flip) Mirror(pixels);
    if (layer.grey) Drain(pixels);
    if (layer.tint != kNoTint) ApplyTint(pixels, layer.tint);
    if (!layer.mask.empty()) ApplyMask(pixels, Rasterize(layer.mask, pixels.width, pixels.height));
    return {std::move(pixels), Round(x * scaleX), Round(y * scaleY)};
  }

  Bitmap RasterizeCrop(const Layer& layer, int width, int height) {
    if (!layer.crop) return Rasterize(layer.source, width, height);
    const auto [x, y, cropWidth, cropHeight] = *layer.crop;
    const SpriteInfo& source = *Find(layer.source);
    const float scaleX = float(width) / cropWidth;
    const float scaleY = float(height) / cropHeight;
    Bitmap whole =
        Rasterize(layer.source, std::max(1, Round(source.width * scaleX)), std::max(1, Round(source.height * scaleY)));
    Bitmap part = Blank(width, height);
    DrawOver(part, whole, -Round(x * scaleX), -Round(y * scaleY));
    return part;
  }

  fs::path folder;
  std::map<std::string, Alias, std::less<>> aliases;
  std::map<std::string, std::optional<Entry>, std::less<>> entries;
};

SpriteLibrary::SpriteLibrary(fs::path assetFolder) : catalogue(std::make_unique<Catalogue>(std::move(assetFolder))) {}
SpriteLibrary::SpriteLibrary(SpriteLibrary&&) noexcept = default;
SpriteLibrary& SpriteLibrary::operator=(SpriteLibrary&&) noexcept = default;
SpriteLibrary::~SpriteLibrary() = default;

const SpriteInfo* SpriteLibrary::Find(std::string_view name) { return catalogue->Find(name); }

Bitmap SpriteLibrary::Rasterize(std::string_view name, int width, int height) {
  return catalogue->Rasterize(name, width, height);
}

std::vector<std::string> SpriteLibrary::Names(std::string_view prefix) { return catalogue->Names(prefix); }

}  // namespace engine
