#pragma once

#include "game/modes/duel/BattleTeam.h"

namespace game {

/// The player's five slots, each a hero's number or `kEmpty`.
struct LineUp {
  static constexpr int kSlots = 5;
  static constexpr int kEmpty = -1;

  static List<int> Load();
  /// What can't be read counts as empty.
  static List<int> Parse(std::string_view text);
  static void Save(const List<int>& slots);
  /// At the player's own levels, with equipment.
  static float Power(const List<int>& slots);
};

/// The three opponents on offer.
struct Opponents {
  static constexpr int kCount = 3;

  /// New ones for the player's duel level and streak, the hardest first.
  static List<BattleTeam> ResetHero();
  static void Save(const List<BattleTeam>& teams);
  static std::optional<BattleTeam> Load(int index);
  /// Empty unless all three can be read.
  static List<BattleTeam> LoadAll();
  /// What beating that opponent pays at the followers' present levels.
  static float CoinReward(const BattleTeam& team);
};

}  // namespace game
