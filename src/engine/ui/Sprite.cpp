/*
 * Resolves a picture's resource path to a shared record, from which sprites then answer. A sprite
 * holds just a pointer to an entry in a static cache, keyed by the device's asset folder and then
 * by path, so copies are cheap and equal paths in one folder compare equal. Nothing here erases an
 * entry, which keeps those pointers valid.
 */
#include "engine/ui/Sprite.h"

#include <map>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/platform/Device.h"
#include "engine/render/SpriteLibrary.h"

namespace engine {

struct Sprite::Entry {
  std::string path;
  SpriteInfo info;
  SpriteLibrary* library;
};

// Assets never change, so what is known of them outlives a run, and a sprite is never left dangling.
const Sprite::Entry* Sprite::Find(const std::string& path) {
  struct Folder {
    explicit Folder(const std::string& name) : library(name) {}
    SpriteLibrary library;
    std::unordered_map<std::string, Entry> entries;
  };
  static std::map<std::string, Folder> folders;

  // Read on each lookup, so a changed asset folder gets a library and entries of its own.
  const std::string& name = GetDevice().assetFolder;
  auto& [library, entries] = folders.try_emplace(name, name).first->second;
  if (const auto known = entries.find(path); known != entries.end()) return &known->second;
  const SpriteInfo* info = library.Find(path);
  // Both maps keep their elements in place as they grow, so the entry's address and `&library`
  // stay good. A failed lookup is not stored and is tried again next time.
  return info != nullptr ? &entries.try_emplace(path, Entry{path, *info, &library}).first->second : nullptr;
}

Sprite::Sprite(const std::string& path) {
  if (path.empty()) return;
  entry = Find(path);
  if (entry == nullptr) Faults::ReportMissing("sprite", path);
}

bool Sprite::Exists(const std::string& path) { return Find(path) != nullptr; }

const std::string& Sprite::Path() const {
  static const std::string none;
  return entry != nullptr ? entry->path : none;
}

Vec2 Sprite::Size() const { return entry != nullptr ? Vec2(entry->info.width, entry->info.height) : Vec2(0); }

Vec4 Sprite::Slice() const {
  if (entry == nullptr) return Vec4(0);
  const auto [left, top, right, bottom] = entry->info.slice;
  return {left, top, right, bottom};
}

Bitmap Sprite::Rasterize(int width, int height) const {
  if (entry == nullptr) Fail("A null sprite has no pixels");
  return entry->library->Rasterize(entry->path, width, height);
}

void ReadValue(const std::string& text, Sprite& value) { value = Sprite(text); }

}  // namespace engine
