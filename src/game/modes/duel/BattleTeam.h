#pragma once

#include "game/Game.h"

namespace game {

/// An opponent of the hero duel; one without a name means that none has been chosen.
struct BattleTeam {
  /// "A" hard, "B" even or "C" easy.
  std::string stage;
  std::string name;
  int levelId = 0;
  int teamId = 0;
  List<int> heroId;
  List<int> herolevel;
  double fighting = 0;
  int cupNum = 0;
  double coinNum = 0;
};

}  // namespace game
