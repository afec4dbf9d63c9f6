#include "game/shell/GameEntry.h"

#include "game/shell/ApplicationManager.h"

namespace game {

RESET_EACH_RUN(GameEntry::isButtonDown);

void GameEntry::ChangeScene(const std::string& sceneName) {
  ApplicationManager::SceneName = sceneName;
  Scenes::Load(ApplicationManager::LoadingScene);
}

}  // namespace game
