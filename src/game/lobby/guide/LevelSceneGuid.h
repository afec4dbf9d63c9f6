#pragma once

#include "game/Game.h"

namespace game {

/// Walks a new player through the lobby.
class LevelSceneGuid final : public Component {
 public:
  static inline Ref<LevelSceneGuid> Instance;

  void GuideOnClickBtn() {}           // TODO:
  void GameGuidFighting2() {}         // TODO:
  void GameGuideClickSlodierBtn() {}  // TODO:
  void GameGuidDefence() {}           // TODO:
  void GameGuidHeroBtn() {}           // TODO:
  void GameGuidChest() {}             // TODO:
  void CloseGuidFighting() {}         // TODO:
  void CloseGuidDangrading() {}       // TODO:
};

}  // namespace game
