#pragma once

#include "game/Game.h"

namespace game {

class RowReader;

/// An opponent of the hero duel; one without a name means that none has been chosen.
struct BattleTeam {
  BattleTeam() = default;
  /// With a random name, and no heroes yet.
  explicit BattleTeam(std::string difficulty);
  /// Throws unless the row is an opponent that can be fought.
  static BattleTeam Read(const RowReader& row);
  Json ToJson() const;

  /// Draws a line-up of the duel level `levelId`.
  void InitTeamId();
  void AddHero(int hero, int level);
  /// Sets the stage's cups, and blurs the power that is shown.
  void ApplyStage();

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
