/*
 * Works out what a pass gives in total and how long its month still runs. Summary walks the levels
 * of both tracks, lets StatisticsReward merge equal rewards into groups by quality, and then joins
 * the groups from best to lowest. The time functions depend only on the game's clock, not on a
 * particular pass.
 */
#include "game/shop/pass/PassSeason.h"

#include "game/player/UserData.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

// Summary starts its list at this quality, so a higher one in the tables would need a higher value
// here.
constexpr int kBestListedQuality = 3;

int QualityOf(const RewardStruct& reward) {
  switch (reward.GetRewardType()) {
    case RewardType::Item: return DataItem::Row(reward.rewardId).Int(ItemType::Quality);
    case RewardType::Equip: return DataConfigEquip::Row(reward.rewardId).Int(ConfigEquipType::Quality);
    case RewardType::Hero: return DataHeroConfig::Row(reward.rewardId).Int(HeroConfigType::Quality);
  }
  return 0;
}

void StatisticsReward(std::map<int, RewardList>& byQuality, const RewardStruct& reward) {
  RewardList& group = byQuality[QualityOf(reward)];
  for (RewardStruct& entry : group) {
    // The id alone is not enough, since rewards of different types are looked up in different
    // tables. Two entries of 100 and 200 with the same id and type become one of 300.
    if (entry.rewardId == reward.rewardId && entry.rewardType == reward.rewardType) {
      return entry.SetRewardNum(Str(SaturatingAdd(entry.GetRewardNum(), reward.GetRewardNum())));
    }
  }
  group.push_back(reward);
}

}  // namespace

RewardList PassSeason::Summary() const {
  std::map<int, RewardList> byQuality;
  for (int index = 0; index < LevelCount(); ++index) {
    StatisticsReward(byQuality, free.rewards[index]);
    StatisticsReward(byQuality, paid.rewards[index]);
  }
  RewardList summary;
  for (int quality = kBestListedQuality; quality >= 0; --quality) {
    std::ranges::copy(byQuality[quality], std::back_inserter(summary));
  }
  return summary;
}

int PassSeason::MinutesLeft() {
  const DateTime now = UserData::GetDateTime();
  // Counts to the first day of the next month; the difference is in seconds, hence the 60.
  return ToInt((DateTime(now.Year(), now.Month(), 1).AddMonths(1) - now) / 60);
}

std::string PassSeason::TimeLeftText() {
  const int minutes = MinutesLeft(), hours = minutes / 60;
  // 4560 minutes are 76 hours, which gives 3 days and 4 hours.
  if (hours >= 24) return Str(hours / 24, "天", hours % 24, "小时");
  if (hours >= 1) return Str(hours, "小时");
  return minutes >= 1 ? "不足1小时" : "已结束";
}

}  // namespace game
