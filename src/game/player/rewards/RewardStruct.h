#pragma once

#include "game/player/Reasons.h"

namespace game {

/// The id of an item is "A1001" and up, of equipment "A" and its id, and of fragments "A" and the hero's number.
NAMED_ENUM(RewardType, Item, Equip, Hero);

/// One thing that is handed to the player, in the texts of the table or message that it came from.
struct RewardStruct {
  RewardStruct() = default;
  RewardStruct(std::string id, std::string num, std::string type)
      : rewardId(std::move(id)), rewardNum(std::move(num)), rewardType(std::move(type)) {}
  RewardStruct(std::string id, int num, RewardType type) : RewardStruct(std::move(id), Str(num), Str(ValueOf(type))) {}

  static RewardStruct Coins(int num) { return {"A1001", num, RewardType::Item}; }
  static RewardStruct Diamonds(int num) { return {"A1002", num, RewardType::Item}; }
  static RewardStruct Equipment(int id, int num) { return {Str("A", id), num, RewardType::Equip}; }
  static RewardStruct Fragments(int hero, int num) { return {Str("A", hero), num, RewardType::Hero}; }

  // Both throw on malformed text.
  RewardType GetRewardType() const { return static_cast<RewardType>(ParseInt(rewardType)); }
  int GetRewardNum() const { return ParseInt(rewardNum); }
  void SetRewardNum(std::string num) { rewardNum = std::move(num); }

  bool operator==(const RewardStruct&) const = default;

  std::string rewardId;
  std::string rewardNum;
  std::string rewardType;
};

using RewardList = List<RewardStruct>;

/// The entries of three parallel "|"-separated texts: one for each id, so that empty texts give one empty entry.
/// Throws when there are fewer kinds or counts than ids.
inline RewardList ParseRewards(std::string_view kinds, std::string_view ids, std::string_view counts) {
  const List<std::string> kindList = Split(kinds, '|'), idList = Split(ids, '|'), countList = Split(counts, '|');
  RewardList rewards;
  for (int index = 0; index < idList.Count(); ++index) {
    rewards.emplace_back(idList[index], countList[index], kindList[index]);
  }
  return rewards;
}

}  // namespace game
