#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"

namespace game {

/// The names of followers and heroes, and the followers' base figures.
struct SoldierMgr {
  // TODO: followers and the first ten heroes are named in the current language.
  static std::string GetName(int index) {
    return index < kFirstHero ? DataSoldiersConfig::Row(index)[SoldiersConfigType::Name]
                              : DataHeroConfig::Row(index)[HeroConfigType::Name];
  }
  static std::string GetName(CharacterProfession profession) { return GetName(ValueOf(profession)); }
  static int GetBuySoldierGold(int /*level*/) { return 0; }  // TODO:
  struct SoldierInfo {
    float Damage = 0, Life = 0, AttackSpeed = 1;
  };
  static SoldierInfo GetSoldierInfoByID(int /*index*/, int /*soldierLevel*/) { return {}; }  // TODO:
};

}  // namespace game
