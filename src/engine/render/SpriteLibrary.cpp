/*
 * Resolves sprite names and composes their pictures. The public class hands its calls to a
 * Catalogue, which reads the alias lists once and resolves a name when it is first asked for,
 * keeping the answer. Rasterize recurses: an alias draws its layers, and each layer rasterises its
 * source, until SVG files are reached. Layers are made in parallel without locks, which works only
 * because resolving an alias has already entered its sources and masks in the shared map.
 */
#include "engine/render/SpriteLibrary.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/render/Parallel.h"
#include "engine/render/SpriteFiles.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace sprites;

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3.
int Round(float value) { return int(std::lround(value)); }

}  // namespace

/// The alias lists, and what has been learnt about each name asked for so far.
class SpriteLibrary::Catalogue {
 public:
  explicit Catalogue(fs::path assetFolder) : folder(std::move(assetFolder)) {
    std::error_code absent;
    // With the error code, a missing Sprites folder simply yields no aliases. The files come in no
    // set order, which does not matter because a name defined twice is refused.
    for (const auto& entry : fs::directory_iterator(folder / "Sprites", absent)) {
      if (entry.path().extension() == ".xml") ReadAliases(entry.path(), aliases);
    }
  }

  // The pointer leads into a map node, which stays put while other entries are added.
  const SpriteInfo* Find(std::string_view name) {
    const std::optional<Entry>& entry = EntryOf(name);
    return entry ? &entry->info : nullptr;
  }

  Bitmap Rasterize(std::string_view name, int width, int height) {
    const std::optional<Entry>& found = EntryOf(name);
    if (!found) throw std::runtime_error("no sprite '" + std::string(name) + "'");
    const Entry& entry = *found;
    Bitmap bitmap = Blank(width, height);
    if (entry.alias) {
      DrawLayers(entry.alias->layers, entry.info, bitmap);
    } else {
      DrawSvg(SvgPath(name), bitmap);
    }
    return bitmap;
  }

  // Walks the folder on every call and throws if it is missing. The set sorts the names and merges
  // an alias with a file of the same name.
  std::vector<std::string> Names(std::string_view prefix) const {
    std::set<std::string> names;
    for (const auto& [name, alias] : aliases) names.insert(name);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.path().extension() != ".svg") continue;
      // "Icons/Coin.svg" under the folder is listed as "Icons/Coin", the form that SvgPath turns
      // back into a path.
      names.insert(entry.path().lexically_relative(folder).replace_extension().generic_string());
    }
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return {names.begin(), names.end()};
  }

 private:
  struct Entry {
    SpriteInfo info;
    // Null for an SVG file; otherwise points into the alias map, which must not change after
    // construction.
    const Alias* alias = nullptr;
  };

  struct Patch {
    Bitmap pixels;
    int left = 0, top = 0;
  };

  // Misses are kept as well, as empty entries. If Resolve throws, nothing is stored and the next
  // request reports the fault again. A known name is only read, which is what lets several threads
  // rasterise at once; a new one writes to the map.
  const std::optional<Entry>& EntryOf(std::string_view name) {
    const auto found = entries.find(name);
    return found != entries.end() ? found->second : entries.emplace(name, Resolve(name)).first->second;
  }

  fs::path SvgPath(std::string_view name) const { return folder / (std::string(name) + ".svg"); }

  std::optional<Entry> Resolve(std::string_view name) {
    // A file takes precedence over an alias of the same name.
    if (fs::is_regular_file(SvgPath(name))) return Entry{ReadSvgInfo(SvgPath(name))};
    const auto found = aliases.find(name);
    if (found == aliases.end()) return std::nullopt;
    const Alias& alias = found->second;
    // Has to come first: CheckSources resolves the sources in turn and would recurse without end
    // on a cycle.
    CheckForCycles(alias, {});
    // Besides refusing unknown names, this enters every source and mask in the map, on which
    // Measure and the drawing threads rely.
    for (const Layer& layer : alias.layers) CheckSources(layer);
    return Entry{Measure(alias), &alias};
  }

  // The set is passed by value, so it holds only the aliases on the current path. Two layers may
  // therefore share a source, while A using B using A fails.
  void CheckForCycles(const Alias& alias, std::set<const Alias*> users) const {
    if (!users.insert(&alias).second) Fail(alias.origin, "the sprite is derived from itself");
    for (const Layer& layer : alias.layers) {
      for (const std::string& name : {layer.source, layer.mask}) {
        const auto found = aliases.find(name);
        // Where a file exists it hides the alias, so the path ends there.
        if (found != aliases.end() && !fs::is_regular_file(SvgPath(name))) CheckForCycles(found->second, users);
      }
    }
  }

  void CheckSources(const Layer& layer) {
    if (!Find(layer.source)) Fail(layer.origin, "no sprite '" + layer.source + "'");
    if (!layer.mask.empty() && !Find(layer.mask)) Fail(layer.origin, "no sprite '" + layer.mask + "'");
  }

  // The first layer sets the size, and later steps override earlier ones. A 64 by 32 source with a
  // crop of 16 by 16 measures 16 by 16 without borders; a 'size' of "24 24" makes it 24 by 24, and
  // a 'slice' has the last word.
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
    // Sized in advance, so that each thread fills a slot of its own. Only the drawing below
    // follows the order of the list, so later layers cover earlier ones.
    std::vector<Patch> patches(layers.size());
    const auto make = [&](std::size_t index) { patches[index] = RasterizeLayer(layers[index], sprite, target); };
    InParallel(layers.size(), make);
    for (Patch& patch : patches) {
      const bool fills = patch.left == 0 && patch.top == 0 && patch.pixels.width == target.width &&
                         patch.pixels.height == target.height;
      // The target arrives blank, so a first layer that fills it can replace it outright. A later
      // one would wipe out what lies beneath.
      if (fills && &patch == &patches.front()) {
        target = std::move(patch.pixels);
      } else {
        DrawOver(target, patch.pixels, patch.left, patch.top);
      }
    }
  }

  Patch RasterizeLayer(const Layer& layer, const SpriteInfo& sprite, const Bitmap& target) {
    // A rect is in the sprite's units. For a sprite of 100 by 50 drawn at 200 by 100, "10 5 20 20"
    // gives 40 by 40 pixels at 20, 10.
    const auto [x, y, width, height] = layer.rect.value_or(Box{0, 0, sprite.width, sprite.height});
    const float scaleX = float(target.width) / sprite.width;
    const float scaleY = float(target.height) / sprite.height;
    Bitmap pixels = RasterizeCrop(layer, std::max(1, Round(width * scaleX)), std::max(1, Round(height * scaleY)));
    if (layer.flip) Mirror(pixels);
    // Grey comes before the tint, which would otherwise be drained too. The mask comes last, so it
    // is not mirrored, and it stretches over the layer's rect rather than the sprite.
    if (layer.grey) Drain(pixels);
    if (layer.tint != kNoTint) ApplyTint(pixels, layer.tint);
    if (!layer.mask.empty()) ApplyMask(pixels, Rasterize(layer.mask, pixels.width, pixels.height));
    return {std::move(pixels), Round(x * scaleX), Round(y * scaleY)};
  }

  // Draws the whole source at the scale that gives the crop the wanted size, then shifts it. To
  // fill 64 by 64 from the crop "16 0 32 32" of a 64 by 64 source, the whole becomes 128 by 128
  // and is drawn at -32, 0.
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
  Aliases aliases;
  std::map<std::string, std::optional<Entry>, std::less<>> entries;
};

SpriteLibrary::SpriteLibrary(fs::path assetFolder) : catalogue(std::make_unique<Catalogue>(std::move(assetFolder))) {}
// A library that was moved from has no catalogue and can only be assigned to or destroyed. The
// catalogue itself does not move, so pointers from Find stay good.
SpriteLibrary::SpriteLibrary(SpriteLibrary&&) noexcept = default;
SpriteLibrary& SpriteLibrary::operator=(SpriteLibrary&&) noexcept = default;
// Defined here because unique_ptr needs the complete Catalogue to delete it.
SpriteLibrary::~SpriteLibrary() = default;

const SpriteInfo* SpriteLibrary::Find(std::string_view name) { return catalogue->Find(name); }

Bitmap SpriteLibrary::Rasterize(std::string_view name, int width, int height) {
  return catalogue->Rasterize(name, width, height);
}

std::vector<std::string> SpriteLibrary::Names(std::string_view prefix) { return catalogue->Names(prefix); }

}  // namespace engine
