#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"

namespace game {

/// The names of followers and heroes, and the followers' figures, stages and skill texts.
struct SoldierMgr {
  /// A follower's fixed figures, scaled to a level.
  struct SoldierInfo {
    float Damage = 0;
    float Life = 0;
    float AttackSpeed = 0;
    float AttackRang = 0;
    float Gold = 0;
  };

  static std::string GetName(int index);
  static std::string GetName(CharacterProfession profession) { return GetName(ValueOf(profession)); }
  static SoldierInfo GetSoldierInfoByID(int index, int soldierLevel);

  static int GetBuySoldierGold(int level);
  static int GetBuyLowLevelGold(int level) { return 5 * level + 30; }
  static int GetBuyBoxGold(int count) { return 5 * count - 25; }

  static bool IsUnlocked(CharacterProfession follower);
  /// A stored stage beyond the last reads as the last.
  static int GetStage(CharacterProfession follower);
  static int GetLastStage(CharacterProfession follower);
  static std::optional<DataConfigStage::RowType> FindStageRow(CharacterProfession follower, int stage);
  static DataConfigStage::RowType GetStageRow(CharacterProfession follower, int stage);
  /// A skill with two figures does not grow with the level.
  static std::string GetSkillText(CharacterProfession follower, int stage, int level);
};

}  // namespace game
