/*
 * Chooses the day's special battle and keeps the tries, unlock and prize of each mode in saved
 * records, so an ActivityMode object carries just an index and can be made anew wherever it is
 * needed. Today advances the cycle and clears the tries once a day. RollPrize saves the day's draw
 * and Prize turns it into rewards, so Prize has to follow RollPrize or it reads an older draw.
 */
#include "game/activities/battles/ActivityModes.h"

#include "game/battle/GameData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/ActivityTables.h"
#include "game/tables/EquipmentTables.h"

namespace game {
namespace {

enum PrizePart { kCoins = 1, kEquipment, kFragment };
constexpr int kEquipTypes = 5;
constexpr int kFallbackEquip = 1;

saved::Int Rolled(PrizePart part, int mode) { return {"Activity", Str("Reward_", int{part}, "_", mode), 1}; }
saved::Flag IsInPrize(PrizePart part, int mode) { return {"Activity", Str("isReward_", int{part}, "_", mode)}; }
saved::Int TriesUsed(int mode) { return saved::ActivityBattleNum(UserData::GetDay(), mode); }
bool IsLevelReached(int mode) { return UserData::GetLevel() >= GameData::GetUnlockLevel(mode); }

/// The last weight counts for one less than it says.
int DrawPosition(const List<int>& weights) { return WeightedIndex(weights, Random::Int(1, Sum(weights)) - 1); }

}  // namespace

ActivityMode ActivityMode::Today() {
  const saved::Int current = saved::NowActivity();
  const saved::Flag isChosen = saved::ActivityRolled(UserData::GetDay());
  if (!isChosen.Get()) {
    // The cycle moves by one step on the first call of a day, not by the date, so an absence of
    // several days still advances it by one.
    current.Set(ActivityMode(current.Get()).Next().index);
    isChosen.Set(true);
    for (int mode = 0; mode < kCount; ++mode) TriesUsed(mode).Set(0);
  }
  return ActivityMode(current.Get());
}

ActivityMode ActivityMode::Next() const {
  // The last mode, a locked successor and a stored number outside the range all lead back to 0.
  // The bounds are tested first, so the level check sees only an existing mode.
  return ActivityMode(index >= 0 && index < kCount - 1 && IsLevelReached(index + 1) ? index + 1 : 0);
}

bool ActivityMode::CheckUnlocked() const {
  const saved::Flag isUnlocked{"Activity", Str("UnLock_", index)};
  if (IsLevelReached(index)) isUnlocked.Set(true);
  return isUnlocked.Get();
}

// A damaged count reads as no try used, or as all of them.
int ActivityMode::TriesLeft() const { return kTriesADay - Clamp(TriesUsed(index).Get(), 0, kTriesADay); }

// Counting from the clamped value repairs a damaged record: a stored -5 reads as 3 left, and the
// next use writes 1.
void ActivityMode::UseTry() const { TriesUsed(index).Set(kTriesADay - TriesLeft() + 1); }

void ActivityMode::RollPrize() const {
  // The day is part of the group, so the flag starts unset each day, while the rolled values have
  // no day in their keys and are overwritten.
  const saved::Flag isRolled{"Activity" + UserData::GetDay(), Str("Getreward_", index)};
  if (isRolled.Get()) return;
  const auto row = DataActivity::Row(index);
  const List<int> coins = row.Ints(ActivityType::Coins);
  Rolled(kCoins, index).Set(Random::Int(coins[0], coins[1]));
  Rolled(kEquipment, index).Set(GetEquipID());
  Rolled(kFragment, index).Set(GetHeroID());
  isRolled.Set(true);
  const List<int> chances = row.Ints(ActivityType::Probability);
  for (const PrizePart part : {kCoins, kEquipment, kFragment}) {
    const int chance = chances[part - kCoins];
    // A chance of 0 is ruled out first, because a roll of 0 would pass the comparison.
    IsInPrize(part, index).Set(chance != 0 && Random::Int(0, 100) <= chance);
  }
}

RewardList ActivityMode::Prize() const {
  RewardList prize;
  if (IsInPrize(kCoins, index).Get()) prize.push_back(RewardStruct::Coins(Rolled(kCoins, index).Get()));
  const int piece = Rolled(kEquipment, index).Get(), hero = Rolled(kFragment, index).Get();
  if (IsInPrize(kEquipment, index).Get() && DataConfigEquip::HasRow(piece))
    prize.push_back(RewardStruct::Equipment(piece, 1));
  // GetHeroID gives 0 when no hero was drawn, so the number is tested against the hero range
  // before it becomes a fragment.
  if (IsInPrize(kFragment, index).Get() && hero >= kFirstHero && hero <= kLastHero)
    prize.push_back(RewardStruct::Fragments(hero, 1));
  return prize;
}

int ActivityMode::GetEquipID() const {
  constexpr int kBestQuality = 2;
  // The upper end is exclusive, hence the + 1 for types 1 to 5.
  const int type = Random::Int(1, kEquipTypes + 1);
  const int position = DrawPosition(DataActivity::Row(index).Ints(ActivityType::Equip));
  // The position of the drawn weight is the quality. Positions above 2 and a failed draw both
  // count as 2.
  const int quality = position < 0 ? kBestQuality : std::min(position, kBestQuality);
  // The first row that matches both type and quality wins, and its id loses the letter: A12 gives
  // 12.
  for (const auto& row : DataConfigEquip::Rows()) {
    if (row.Int(ConfigEquipType::Type) == type && row.Int(ConfigEquipType::Quality) == quality)
      return ParseInt(Replace(row[ConfigEquipType::ID], "A", ""));
  }
  return kFallbackEquip;
}

int ActivityMode::GetHeroID() const {
  const int position = DrawPosition(DataActivity::Row(index).Ints(ActivityType::Hero));
  return position < 0 ? 0 : kFirstHero + position;
}

}  // namespace game
