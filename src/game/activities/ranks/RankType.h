#pragma once

#include "game/Game.h"

namespace game {

/// The leaderboards. Those before `End` are downloaded, in this order.
NAMED_ENUM(RankType, None, LevelRank, SoarRank, GeneralRank, End, LevelRankAll, SoarRankAll, GeneralRankAll);

}  // namespace game
