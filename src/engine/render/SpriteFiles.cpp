/*
 * Turns sprite files into checked data and pixels. Both kinds of file are XML and are parsed
 * through XmlFile, which keeps the raw text so that a fault can name its line. ReadAliases adds to
 * a map that the caller shares between lists, and leaves the names of sources and masks
 * unresolved. ReadSvgInfo reads only attributes of the root, while DrawSvg splits the target into
 * bands of rows that are rasterised in parallel. Faults end in Fail, which throws.
 */
#include "engine/render/SpriteFiles.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/render/Parallel.h"

namespace engine::sprites {
namespace {

namespace fs = std::filesystem;

/// A large picture is rasterised in bands, each on a thread of its own.
constexpr int kPixelsPerBand = 50000;
// Reached at 400000 pixels, such as 800 by 500; beyond that the bands grow instead of their
// number.
constexpr int kMostBands = 8;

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

  // The origin is worked out only on failure, since finding it means counting lines from the start
  // of the file.
  void Require(bool condition, pugi::xml_node node, const std::string& reason) const {
    if (!condition) Fail(Origin(node), reason);
  }

  // pugixml gives text an empty name, so stray words between elements fail here too, while it
  // drops comments and blank text by default.
  void RequireElement(pugi::xml_node node, const std::string& name) const {
    Require(node.name() == name, node, "expected <" + name + ">");
  }

  // An absent attribute gives nullopt, but one that is present must hold exactly Count numbers,
  // separated by white space. For four numbers, "1 2 3", "1 2 3 4 5" and "1,2,3,4" all fail.
  template <std::size_t Count>
  std::optional<std::array<float, Count>> Numbers(pugi::xml_node node, const std::string& name) const {
    const auto attribute = node.attribute(name.c_str());
    if (!attribute) return std::nullopt;
    std::istringstream input(attribute.value());
    std::array<float, Count> numbers{};
    for (float& number : numbers) input >> number;
    std::string rest;
    // Reading one more word has to fail, which proves that nothing follows the last number.
    Require(input && !(input >> rest), node, "'" + name + "' needs " + std::to_string(Count) + " number(s)");
    return numbers;
  }

  // Only the width and height must be positive; the corner may be negative.
  std::optional<Box> Area(pugi::xml_node node, const std::string& name) const {
    const auto box = Numbers<4>(node, name);
    Require(!box || ((*box)[2] > 0 && (*box)[3] > 0), node, "'" + name + "' is empty");
    return box;
  }

  // An absent colour is white and a missing alpha is opaque: "#ff8000" becomes "#ff8000ff" and
  // then 255, 128, 0, 255.
  Tint Colour(pugi::xml_node node, const std::string& name) const {
    std::string hex = node.attribute(name.c_str()).as_string("#ffffff");
    if (hex.size() == 7) hex += "ff";
    std::uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    // The length is tested first, so that the later reads stay within the string. Comparing the
    // end pointer makes sure that all eight digits were hexadecimal, as from_chars stops quietly
    // at the first that is not.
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

// A Sprite with a 'source' doubles as its own first layer and so may carry the attributes of both
// sets. Without one, a 'crop' or 'tint' on it is refused rather than silently ignored.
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

// The node is either a <Layer> or a <Sprite> with a 'source'. An absent mask becomes an empty
// string, which the drawing code takes as no mask.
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
  // The sprite's own picture goes in before its children, and the order of this list is the order
  // of drawing.
  if (node.attribute("source")) alias.layers.push_back(ReadLayer(file, node));
  for (const auto child : node.children()) {
    file.RequireElement(child, "Layer");
    alias.layers.push_back(ReadLayer(file, child));
  }
  // Measure takes the first layer without asking, so an alias must never leave here with none.
  file.Require(!alias.layers.empty(), node, "a sprite needs a 'source' or a <Layer>");
  return alias;
}

/// Some whole rows of a bitmap.
struct Band {
  int top, height;
};

// The SVG loader only scales uniformly, so the document itself is resized around the band's part of its view box.
std::string ResizedSvg(const fs::path& path, const Bitmap& target, Band band) {
  // Parsed afresh for each band, because the document is altered below and the bands run on
  // different threads.
  const XmlFile file(path);
  auto root = file.Root();
  const auto view = file.Area(root, "viewBox");
  if (!view) Fail(file.Origin(root), "the root needs a 'viewBox'");
  const auto [x, y, width, height] = *view;
  // View box units per row of the target. With a view box 100 high and a target of 400 rows it is
  // 0.25, so a band of 50 rows from row 100 shows 12.5 units from 25 below the top.
  const double row = double(height) / target.height;
  root.attribute("viewBox") = fmt::format("{} {:f} {} {:f}", x, y + row * band.top, width, row * band.height).c_str();
  // Assigning to an absent attribute does nothing in pugixml; this relies on ReadSvgInfo having
  // insisted on both a width and a height.
  root.attribute("width") = target.width;
  root.attribute("height") = band.height;
  // Removed and added again, so that it is there exactly once whether or not the file had it.
  // "none" lets the picture stretch differently in each direction.
  root.remove_attribute("preserveAspectRatio");
  root.append_attribute("preserveAspectRatio") = "none";
  std::ostringstream text;
  root.print(text, "", pugi::format_raw);
  return std::move(text).str();
}

void DrawSvgBand(const fs::path& path, Bitmap& target, Band band) {
  const std::string text = ResizedSvg(path, target, band);
  // The stream reads straight from the text without copying it, so the text has to outlive the
  // load.
  SDL_RWops* stream = SDL_RWFromConstMem(text.data(), int(text.size()));
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSizedSVG_RW(stream, 0, 0),
                                                                         SDL_FreeSurface);
  // The loader leaves the stream open, so it is closed here, before the check that may throw.
  SDL_RWclose(stream);
  if (!surface) Fail(path.string(), IMG_GetError());
  // The smaller of the two sizes bounds both loops, so a surface that is off by a pixel cannot
  // spill into another thread's rows. That separation is why no lock is needed.
  for (int y = 0; y < std::min(band.height, surface->h); ++y) {
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t(y) * surface->pitch;
    std::uint8_t* to = PixelAt(target, 0, band.top + y);
    for (int x = 0; x < std::min(target.width, surface->w); ++x, from += 4, to += 4) {
      // SDL_image gives straight alpha, while the target holds colours already multiplied by
      // theirs.
      for (int channel = 0; channel < 3; ++channel) to[channel] = Multiply(from[channel], from[3]);
      to[3] = from[3];
    }
  }
}

}  // namespace

void Fail(const std::string& origin, const std::string& reason) { throw std::runtime_error(origin + ": " + reason); }

void ReadAliases(const fs::path& path, Aliases& aliases) {
  const XmlFile file(path);
  file.RequireElement(file.Root(), "Sprites");
  for (const auto node : file.Root().children()) {
    Alias alias = ReadAlias(file, node);
    const std::string name = node.attribute("name").value();
    file.Require(!name.empty(), node, "a sprite needs a 'name'");
    // try_emplace leaves the first definition in place, so the message can name both spots. Names
    // must be unique across all lists that fill the same map.
    const auto [place, added] = aliases.try_emplace(name, std::move(alias));
    file.Require(added, node, "'" + name + "' is also defined at " + place->second.origin);
  }
}

SpriteInfo ReadSvgInfo(const fs::path& path) {
  const XmlFile file(path);
  const auto root = file.Root();
  // Absent sizes read as 0 and are refused below; an absent 'data-slice' means no borders.
  const SpriteInfo info{root.attribute("width").as_float(), root.attribute("height").as_float(),
                        file.Numbers<4>(root, "data-slice").value_or(Box{})};
  file.Require(info.width > 0 && info.height > 0, root, "the root needs a 'width' and a 'height'");
  return info;
}

void DrawSvg(const fs::path& path, Bitmap& target) {
  // A target of 500 by 400 gets 4 bands; a small one would get 0 and is raised to 1.
  const int bands = std::clamp(target.width * target.height / kPixelsPerBand, 1, kMostBands);
  InParallel(bands, [&](std::size_t index) {
    const int top = target.height * int(index) / bands;
    // Each band ends where the next begins, so rounding loses no row: 401 rows in 4 bands start at
    // 0, 100, 200 and 300, and the last takes 101.
    DrawSvgBand(path, target, {top, target.height * int(index + 1) / bands - top});
  });
}

}  // namespace engine::sprites
