#pragma once

#include "game/player/rewards/RewardStruct.h"

namespace game {

/// What one level of the ladder gives, once: diamonds, and a prize or the picture of a function that opens there.
struct GradeReward {
  explicit GradeReward(int level);

  static bool IsClaimed(int level);
  static void MarkClaimed(int level);

  bool ShowsFunction() const { return !prize && !functionIcon.empty(); }
  bool IsDiamondsOnly() const { return !prize && functionIcon.empty(); }
  void GrantPrize() const;

  int diamonds = 0;
  std::optional<RewardStruct> prize;
  std::string functionName, functionIcon;
};

}  // namespace game
