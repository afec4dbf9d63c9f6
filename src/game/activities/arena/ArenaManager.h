#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// The arena's season, and its daily counts.
class ArenaManager final : public Singleton<ArenaManager> {
 public:
  void ReceiveRankData(const Json& /*rankList*/) {}  // TODO:
  int GetArenaLevel() const { return 0; }            // TODO:
  int GetArenaScore() const { return 0; }            // TODO:
  void ResetArenaData() {}                           // TODO:
};

}  // namespace game
