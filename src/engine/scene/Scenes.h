#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

/// A scene loading in the background.
struct SceneLoad {
  /// The progress at which a load waits while its activation is held.
  static constexpr float kReady = 0.9F;

  std::string name;
  float progress = 0;
  bool allowActivation = true;
  bool isDone = false;
};

/// The scenes, assets/Scenes/<name>.xml. A switch happens at the end of a frame, never inside the caller.
struct Scenes {
  static const std::string& ActiveName();
  /// Throws for an unknown name, as `LoadInBackground` does.
  static void Load(const std::string& name);
  static std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name, bool allowActivation = true);
  /// Whether another scene has been asked for and has not taken the active one's place yet.
  static bool IsLoading();

  /// The hidden parents of the active scene's top nodes and of the persistent ones.
  static Node& Root();
  static Node& PersistentRoot();
  static int NodeCount();

  /// The first `T` anywhere, or null.
  template <class T>
  static Ref<T> Find() {
    const auto found = Root().GetInChildren<T>();
    return found ? found : PersistentRoot().GetInChildren<T>();
  }
};

}  // namespace engine
