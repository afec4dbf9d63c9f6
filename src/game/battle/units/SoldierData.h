#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

/// The skin that a whole team wears in the melee.
NAMED_ENUM(ModelType, RubberMan, GuoDongRen, DiJia, XiangChangRen, JianJiaoJi);

/// Where the look of each kind of unit comes from, and which followers the lobby has announced.
struct SoldierData {
  /// The model template. Those of `DW` and `LB` are the two cars, which also serve as the teams' vehicles.
  static const std::string& GetPath(CharacterProfession profession);
  static const std::string& GetSkinPath(ModelType skin);
  /// The colour of a team's melee skins; an index of 0 stands for no team.
  static Color GetTeamColor(int teamIndex);

  static bool GetOpenUnLockSoldier(int index);
  static void SetOpenUnLockSoldier(int index);
};

}  // namespace game
