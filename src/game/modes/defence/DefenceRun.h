#pragma once

#include "game/Game.h"
#include "game/tables/PlayerTables.h"

namespace game {

/// How far a defence run has come and what it has collected. Nothing of it is saved until its end window pays.
struct DefenceRun {
  /// The skill stones, from the poorest up.
  static constexpr std::array kStones = {ItemKey::A1010, ItemKey::A1011, ItemKey::A1012};

  /// The stage count with so many more, as far as there are stages.
  int MaxLevelWith(int moreStages) const;

  /// The current stage, from 1; one past the last when all are over.
  int levelId = 1;
  int maxLevel = 10;
  int goldNum = 0;
  /// Chest monsters killed.
  int monsterNum = 0;
  std::map<ItemKey, int> rewardData = {{ItemKey::A1010, 0}, {ItemKey::A1011, 0}, {ItemKey::A1012, 0}};
};

}  // namespace game
