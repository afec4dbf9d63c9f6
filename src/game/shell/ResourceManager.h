#pragma once

#include "game/Game.h"

namespace game {

NAMED_ENUM(ResLoadLocation, Resource, Streaming, Persistent, Catch);

/// The assets by resource path, which has no extension.
struct ResourceManager {
  /// A `Sprite` or a `Prefab`; null when there is none.
  template <class T = Prefab>
  static T Load(const std::string& path) {
    if constexpr (std::same_as<T, Sprite>) {
      return Sprite(path);
    } else {
      return T::Load(path);
    }
  }

  static void LoadAsync(const std::string& path, std::function<void(const Prefab&)> done) {
    Resources::LoadInBackground(path, std::move(done));
  }

  static std::string ReadTextFile(const std::string& textName) {
    auto text = Resources::LoadText(textName);
    if (!text) Fail("ReadTextFile not find " + textName);
    return std::move(*text);
  }

  /// Where a resource that asks for `loadType` is really read from.
  static ResLoadLocation GetLoadType(ResLoadLocation loadType) {
    return m_gameLoadType == ResLoadLocation::Resource ? ResLoadLocation::Resource : loadType;
  }

  static constexpr ResLoadLocation m_gameLoadType = ResLoadLocation::Resource;
};

}  // namespace game
