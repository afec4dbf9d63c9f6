#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Scenes.h"

namespace engine {

/// Owns every node, and runs the components' hooks. Only the engine's core uses it.
class World {
 public:
  using Components = List<Ref<Component>>;

  World();

  Node& SceneRoot() { return *sceneRoot; }
  Node& PersistentRoot() { return *persistentRoot; }
  /// The inactive parent of nodes that have been taken away to be destroyed.
  Node& Limbo() { return *limbo; }
  const std::string& SceneName() const { return sceneName; }

  /// Builds a scene. `beforeEnabling` runs between its creation hooks and its enable hooks.
  void Enter(const std::string& scene, const Action& beforeEnabling = {});
  void RequestLoad(std::shared_ptr<SceneLoad> load);
  bool IsLoading() const { return pendingLoad != nullptr; }
  void UnloadScene() { Unload(*sceneRoot); }
  void UnloadPersistent() { Unload(*persistentRoot); }
  /// Frees every node without a hook.
  void Abandon();

  /// Runs the creation hooks of new components, then `between`, then their enable hooks.
  void Create(const Components& components, const Action& between = {});
  /// Enables or disables the component if its state calls for that.
  void Sync(Component& component);
  void Doom(Node& node, float delay);
  void Doom(Component& component) { doomedComponents.push_back(component); }

  void RunFirstRuns();
  void RunPhysicsSteps() { RunSteps(physicsSteps, &Component::OnPhysicsStep, &Component::hasPhysicsStep); }
  void RunFrameSteps() { RunSteps(frameSteps, &Component::OnFrame, &Component::hasFrameStep); }
  void RunLateSteps() { RunSteps(lateSteps, &Component::OnLateFrame, &Component::hasLateStep); }
  /// Calls every component on an active node, the persistent ones last.
  void Broadcast(const std::function<void(Component&)>& notice);
  /// Destroys what is due, and switches to a scene that is ready.
  void FinishFrame();

 private:
  struct DoomedNode {
    Ref<Node> node;
    double due;
  };

  static void RunSteps(Components& components, void (Component::*step)(), bool Component::* hasStep);
  void DestroyDue();
  void DestroyNow(Node& node);
  void DestroyNow(Component& component);
  void Retire(Component& component);
  void Unload(Node& root);
  void StepLoad();

  std::unique_ptr<Node> sceneRoot, persistentRoot, limbo;
  std::string sceneName;
  std::shared_ptr<SceneLoad> pendingLoad;
  Components awaitingFirstRun, physicsSteps, frameSteps, lateSteps, doomedComponents;
  std::vector<DoomedNode> doomedNodes;
};

}  // namespace engine
