#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// The range of line-ups met at each duel level.
CONFIG_TABLE(BattleLevel, NumberedRows(1, 128), ID, Difficulty);

/// The line-ups of duel opponents; a hero is written as its number minus 4.
CONFIG_TABLE(BattleTeam, NumberedRows(1, 384), ID, HeroID, HeroLevel);

}  // namespace game
