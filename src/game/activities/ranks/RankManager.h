#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// The leaderboards, and the player's own row in them.
class RankManager final : public Singleton<RankManager> {
 public:
  void SendServerData(const std::string& /*desc*/) {}  // TODO:
};

}  // namespace game
