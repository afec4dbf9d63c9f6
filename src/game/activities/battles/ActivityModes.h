#pragma once

#include "game/player/rewards/RewardStruct.h"

namespace game {

/// One of the four special battles that take turns by the day, with its tries and its prize.
class ActivityMode {
 public:
  static constexpr int kCount = 4;
  static constexpr int kTriesADay = 3;

  explicit ActivityMode(int number) : index(number) {}

  /// The first call of a day moves on to the next mode.
  static ActivityMode Today();
  /// A mode that the player's level does not reach sends the cycle back to the first.
  ActivityMode Next() const;

  /// Once unlocked, a mode stays so even if the level falls.
  bool CheckUnlocked() const;
  int TriesLeft() const;
  void UseTry() const;

  /// Does nothing when today's prize has been rolled.
  void RollPrize() const;
  /// What each win pays: of coins, a piece of equipment and a fragment, those that were rolled in.
  RewardList Prize() const;
  int GetEquipID() const;
  int GetHeroID() const;

  int index;
};

}  // namespace game
