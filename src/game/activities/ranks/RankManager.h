#pragma once

#include "game/activities/ranks/RankType.h"
#include "game/battle/CharacterProfession.h"
#include "game/shell/Singleton.h"

namespace game {

/// The leaderboards, and the player's own row in them.
class RankManager final : public Singleton<RankManager> {
 public:
  void ReceiveRankData(RankType /*type*/, const Json& /*rows*/) {}               // TODO:
  int GetMyRankNumByType(RankType /*type*/) const { return -1; }                 // TODO:
  void SendServerData(const std::string& /*desc*/) {}                            // TODO:
  void RefreshGeneralFighting(CharacterProfession /*hero*/, float /*power*/) {}  // TODO:
  void RefreshMyName() {}                                                        // TODO:
};

}  // namespace game
