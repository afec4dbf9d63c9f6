/*
 * Drives the life of components: creation, enabling, first run, steps and destruction. New
 * components get their creation hooks first; then Sync enables those that should run and queues
 * them for a first run, which puts them on the step lists. Destruction and scene switches are only
 * queued when asked for; FinishFrame carries them out and then does the outstanding first runs.
 */
#include "engine/scene/World.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/LayoutBuilder.h"
#include "engine/scene/LayoutLibrary.h"
#include "engine/scene/Resources.h"

namespace engine {
namespace {

/// A background load is ready after this many frames.
constexpr float kLoadFrames = 3;

// A hook that throws is reported with its component and node, and the hooks after it still run.
template <class Hook>
void RunHook(Component& component, Hook&& hook) {
  try {
    std::invoke(hook, component);
  } catch (const std::exception& error) {
    Faults::Report(ComponentRegistry::NameOf(typeid(component)) + " on " + component.GetNode().Path() + ": " +
                   error.what());
  }
}

double Now() { return Global<detail::FrameClock>().now; }

std::string ScenePath(const std::string& name) { return "Scenes/" + name; }

}  // namespace

World::World() : sceneRoot(new Node), persistentRoot(new Node), limbo(new Node) {
  limbo->isActive = limbo->isActiveInHierarchy = false;
}

void World::Enter(const std::string& scene, const Action& beforeEnabling) {
  const auto layout = Global<LayoutLibrary>().Find(ScenePath(scene));
  if (!layout) Fail("There is no scene " + scene);
  sceneName = scene;
  Create(LayoutBuilder::BuildScene(*layout, *sceneRoot), beforeEnabling);
}

void World::RequestLoad(std::shared_ptr<SceneLoad> load) {
  // Checked here so that the error reaches the caller, not the end of a later frame.
  if (!Resources::FileExists(ScenePath(load->name) + ".xml")) Fail("There is no scene " + load->name);
  pendingLoad = std::move(load);
}

void World::Abandon() {
  for (Node* root : {sceneRoot.get(), persistentRoot.get(), limbo.get()}) {
    while (!root->children.empty()) root->children.back()->Detach();
  }
}

void World::Create(const Components& components, const Action& between) {
  for (const auto& component : components) RunHook(*component, &Component::OnCreated);
  if (between) between();
  for (const auto& component : components) {
    // Until this is set, Sync keeps the component from running, so no enable hook comes before the
    // batch's creation hooks are through.
    component->isCreated = true;
    Sync(*component);
  }
}

void World::Sync(Component& component) {
  const bool runs =
      component.isCreated && component.isEnabled && !component.isDestroyed && component.node->isActiveInHierarchy;
  // The new state is stored before the hook runs, so a nested Sync with nothing changed does
  // nothing.
  if (std::exchange(component.isRunning, runs) == runs) return;
  // Disabling and enabling again before the first run queues the component twice; RunFirstRuns
  // skips the second entry by hasStarted.
  if (runs && !component.hasStarted) awaitingFirstRun.push_back(component);
  RunHook(component, runs ? &Component::OnEnabled : &Component::OnDisabled);
}

void World::Doom(Node& node, float delay) { doomedNodes.push_back({node, Now() + delay}); }

void World::RunFirstRuns() {
  // Repeats, as a first run may enable more components, which then get theirs in this same call.
  while (!awaitingFirstRun.empty()) {
    Components due = std::exchange(awaitingFirstRun, {});
    std::erase(due, nullptr);
    std::ranges::stable_sort(due, {}, [](const auto& component) { return component->runOrder; });
    for (const auto& component : due) {
      // One that is no longer running keeps hasStarted false, so enabling it later queues it
      // again.
      if (!component->isRunning || std::exchange(component->hasStarted, true)) continue;
      // Joins all three lists; each drops it after a pass if the matching flag is false.
      for (Components* steps : {&physicsSteps, &frameSteps, &lateSteps}) steps->push_back(component);
      RunHook(*component, &Component::OnFirstRun);
    }
  }
}

void World::RunSteps(Components& components, void (Component::*step)(), bool Component::* hasStep) {
  for (const auto& each : components) {
    if (Component* component = each.Get(); component != nullptr && component->isRunning) RunHook(*component, step);
  }
  std::erase_if(components, [hasStep](const auto& component) { return !component || !(*component.*hasStep); });
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
  for (const Node* root : {sceneRoot.get(), persistentRoot.get()}) {
    for (const auto& component : root->GetAllInChildren<Component>()) {
      if (component->node->isActiveInHierarchy) RunHook(*component, notice);
    }
  }
}

void World::FinishFrame() {
  DestroyDue();
  StepLoad();
  // So that nothing is ever drawn before it has set itself up.
  RunFirstRuns();
}

void World::DestroyDue() {
  for (const auto& component : std::exchange(doomedComponents, {})) {
    if (component) DestroyNow(*component);
  }
  // What a hook dooms during this loop lands in the new list and waits for the next frame, as do
  // the nodes not yet due.
  for (auto& [node, due] : std::exchange(doomedNodes, {})) {
    if (!node) continue;
    due <= Now() ? DestroyNow(*node) : doomedNodes.push_back({node, due});
  }
}

void World::DestroyNow(Node& node) {
  node.SetActive(false);
  for (const auto& component : node.GetAllInChildren<Component>()) Retire(*component);
  node.Detach();
}

void World::DestroyNow(Component& component) {
  Retire(component);
  std::erase_if(component.node->components, [&component](const auto& owned) { return owned.get() == &component; });
}

void World::Retire(Component& component) {
  // Set before Sync, which then finds that the component mustn't run and calls OnDisabled ahead of
  // OnDestroyed. A second call does nothing, which lets Unload retire everything and then destroy
  // the nodes one by one.
  if (std::exchange(component.isDestroyed, true)) return;
  Sync(component);
  RunHook(component, &Component::OnDestroyed);
}

// Everything is disabled before anything is destroyed.
void World::Unload(Node& root) {
  root.SetActive(false);
  for (const auto& component : root.GetAllInChildren<Component>()) Retire(*component);
  while (!root.children.empty()) DestroyNow(*root.children.back());
  // The root itself stays, and must be active again for the next scene's components to run.
  root.SetActive(true);
}

void World::StepLoad() {
  if (!pendingLoad) return;
  if (pendingLoad->progress < SceneLoad::kReady) {
    const float progress = pendingLoad->progress + SceneLoad::kReady / kLoadFrames;
    // Progress goes 0.3, 0.6, 0.9 in three frames, and the switch comes in the fourth. The margin
    // of 0.01 makes up for rounding, so that the third step lands exactly on kReady.
    pendingLoad->progress = progress > SceneLoad::kReady - 0.01F ? SceneLoad::kReady : progress;
    return;
  }
  if (!pendingLoad->allowActivation) return;
  // Taken out first, so that a load requested by a hook during the switch isn't lost.
  const auto load = std::exchange(pendingLoad, nullptr);
  UnloadScene();
  Guard("Loading " + load->name + ": ", [&] { Enter(load->name); });
  load->progress = 1;
  load->isDone = true;
}

const std::string& Scenes::ActiveName() { return Global<World>().SceneName(); }

// Skips the frames of progress, so the switch comes at the next FinishFrame.
void Scenes::Load(const std::string& name) { LoadInBackground(name)->progress = SceneLoad::kReady; }

std::shared_ptr<SceneLoad> Scenes::LoadInBackground(const std::string& name, bool allowActivation) {
  auto load = std::make_shared<SceneLoad>(SceneLoad{.name = name, .allowActivation = allowActivation});
  Global<World>().RequestLoad(load);
  return load;
}

bool Scenes::IsLoading() { return Global<World>().IsLoading(); }

Node& Scenes::Root() { return Global<World>().SceneRoot(); }
Node& Scenes::PersistentRoot() { return Global<World>().PersistentRoot(); }

int Scenes::NodeCount() {
  int count = 0;
  for (const Node* root : {&Root(), &PersistentRoot()})
    root->Visit([&](const Node& node) { count += &node != root ? 1 : 0; });
  return count;
}

}  // namespace engine
