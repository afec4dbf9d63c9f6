#pragma once

#include "game/shell/Singleton.h"

namespace game {

/// The arena's season, and its daily counts.
class ArenaManager final : public Singleton<ArenaManager> {
 public:
  void ResetArenaData() {}  // TODO:
};

}  // namespace game
