#pragma once

#include "game/tables/ConfigTable.h"

namespace game {

/// The stage's digits and then the team's: two teams for the first two stages, three for the others.
RowKeys DefenceTeamRows();

/// The clock, waves, chest monsters and buff of each defence stage.
CONFIG_TABLE(DefenceStage, NumberedRows(1, 20), ID, TotalTime, TotalWave, BornTime1, EnemyTeam1, BornTime2, EnemyTeam2,
             BornTime3, EnemyTeam3, BornTime4, EnemyTeam4, BornTime5, EnemyTeam5, ChestNum, ChestProbability, DropID,
             BuffID);

/// The enemy teams of the defence mode.
CONFIG_TABLE(DefenceTeam, DefenceTeamRows(), ID, HeroNum, ViceNum, SoldierNum, DifficultyN);

/// The buffs offered during a defence run; the key decides the effect.
CONFIG_TABLE(DefenceBuff, NumberedRows(1, 9), ID, BuffType, BuffIcon, BuffIcon1, BriefInfo, DetailInfo, Params, GemNum);

}  // namespace game
