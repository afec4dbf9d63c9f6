#pragma once

#include "game/player/records/RecordManager.h"
#include "game/player/rewards/RewardStruct.h"

namespace game {

/// One of a pass's two rows of rewards.
struct PassTrack {
  bool IsClaimed(int level) const { return Split(claimedList.Get(), ',').Contains(Str(level)); }
  void MarkClaimed(int level) const { claimedList.Set(Str(claimedList.Get(), level, ",")); }

  Saved<std::string> claimedList;
  OutputWay way;
  /// From level 1 on.
  RewardList rewards;
};

/// The rules and saved state of a monthly pass: the season pass, or the arena's.
struct PassSeason {
  /// From a table with the columns `Reward…` and `RewardUp…`; both passes use the same keys in their records.
  template <class Table>
  static PassSeason Of(std::string name, const char* record, int (*score)(), int pointsPerLevel, OutputWay freeWay,
                       OutputWay paidWay) {
    PassSeason season{std::move(name),
                      score,
                      pointsPerLevel,
                      {record, "isBuy"},
                      {record, "isPlayLockAni"},
                      {{record, "RewardIdList"}, freeWay, {}},
                      {{record, "RewardUpIdList"}, paidWay, {}}};
    for (const auto& row : Table::Rows()) {
      season.free.rewards.emplace_back(row["RewardId"], row["RewardNum"], row["RewardType"]);
      season.paid.rewards.emplace_back(row["RewardUpId"], row["RewardUpNum"], row["RewardUpType"]);
    }
    return season;
  }

  int LevelCount() const { return free.rewards.Count(); }
  int Level() const { return std::min(Divide(score(), pointsPerLevel), LevelCount()); }
  bool CanClaimFree(int level) const { return level <= Level() && !free.IsClaimed(level); }
  bool CanClaimPaid(int level) const { return level <= Level() && isBought.Get() && !paid.IsClaimed(level); }
  /// All that both tracks give, like with like added up, the best quality first.
  RewardList Summary() const;

  /// The whole minutes until the month ends.
  static int MinutesLeft();
  /// "3天4小时", "4小时", "不足1小时" or "已结束".
  static std::string TimeLeftText();

  std::string name;
  int (*score)();
  int pointsPerLevel;
  Saved<bool> isBought, hasPlayedUnlock;
  PassTrack free, paid;
};

}  // namespace game
