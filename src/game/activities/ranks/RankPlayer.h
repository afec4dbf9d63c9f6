#pragma once

#include "game/Game.h"

namespace game {

class RowReader;

/// One player's row of a leaderboard.
struct RankPlayer {
  static constexpr int kNone = -1;
  static constexpr int kEquipSlots = 4;
  /// A row lists the levels of the first heroes only.
  static constexpr int kListedHeroes = 10;

  /// Throws on a row that could not be drawn.
  static RankPlayer Read(const RowReader& row);
  Json ToJson() const;

  /// From 1, or `kNone` when not on the board.
  int rank = kNone;
  std::string id, name;
  int starNum = 1;
  int isBuyZhl = 0;
  double generalFighting = 0;
  int generalId = kNone;
  List<int> viceGeneralIds{kNone, kNone, kNone};
  int generalLevel = 1;
  List<int> equipId = List<int>(kEquipSlots, kNone);
  List<int> equipLevel = List<int>(kEquipSlots, 0);
  int titleId = 0;
  int heroTotalLevel = 1;
  /// The strongest hero.
  int heroId = 5;
  List<int> heroLevel = List<int>(kListedHeroes, 0);
};

}  // namespace game
