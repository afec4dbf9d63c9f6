/*
 * Creates the node that carries the hub through every scene, finds its component again on demand,
 * and applies the stored quality.
 */
#include "game/shell/ApplicationManager.h"

#include "game/player/records/SharedRecords.h"
#include "game/services/host/AndroidManager.h"

namespace game {
namespace {

constexpr int kFramesPerSecond = 60;

using Hub = ApplicationManager;
RESET_EACH_RUN(Hub::SceneName, Hub::appMode, Hub::s_OnApplicationUpdate, Hub::s_OnApplicationLateUpdate,
               Hub::s_OnApplicationFixedUpdate, Hub::s_OnApplicationPause, Hub::s_OnApplicationFocus,
               Hub::s_OnApplicationQuit);

}  // namespace

void ApplicationManager::Init() {
  const Ref<Node> object = Node::Create("[ApplicationManager]");
  object->KeepAcrossScenes();
  object->Add<ApplicationManager>();
  // The component has no late step of its own, so this chain is tied to the after-frame phase.
  AtPhase(Phase::AfterFrame, [] { s_OnApplicationLateUpdate(); });
}

Ref<ApplicationManager> ApplicationManager::Instance() {
  // Searches the scenes only while no hub is held.
  if (!instance) instance = Scenes::Find<ApplicationManager>();
  return instance;
}

void ApplicationManager::SetQuality() {
  const int quality = saved::GameQuality().Get();
  int& level = GetDevice().qualityLevel;
  // The settings 1, 2 and 3 become levels 1, 3 and 5. On iOS a 3 leaves the level unchanged, as
  // any other value does everywhere.
  if (quality == 1) level = 1;
  if (quality == 2) level = 3;
  if (quality == 3 && !IsIos()) level = 5;
  Time::SetTargetFrameRate(kFramesPerSecond);
}

void ApplicationManager::CopyText(const std::string& text) { AndroidManager::Instance().CopyQQ(text); }

void ApplicationManager::ExitGame() { Runtime::RequestQuit(); }

}  // namespace game
