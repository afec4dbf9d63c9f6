/*
 * Gives other features one place to reach a saved value, so that the group, key, type and default
 * are written once. A function returns a small Saved handle built from a group name and a key; the
 * handle's Get, Set and Add then do the work. Functions with a parameter build the key, or the
 * group, from it with Str, so different heroes, products or days have separate values. The strings
 * identify data in existing saves, so changing one makes the old value unreachable. A third
 * argument is the default, given where the value should start at something special.
 */
#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/records/RecordManager.h"
#include "game/tables/ShopTables.h"

/// The saved values that more than one feature touches, each with its one type and default:
/// `saved::LeftAdCount().Get()`, `saved::HeroStage(hero).Set(2)`. In a list, every element ends with ",".
namespace game::saved {

using Int = Saved<int>;
using Flag = Saved<bool>;
using String = Saved<std::string>;
/// A moment in whole seconds since 1970.
using Stamp = Saved<std::int64_t>;

// The player and the device
inline String RefreshDay() { return {"UserData", "RefreshDay"}; }
inline String DeviceId() { return {"UserData", "deviceId"}; }
inline Flag ReYunCallBack() { return {"UserData", "ReYunCallBack"}; }
// This and the next two are in the group "UserName", while DeviceId and RefreshDay are in
// "UserData".
inline Flag Certification() { return {"UserName", "Certification"}; }
inline Int UserAge() { return {"UserName", "UserAge"}; }
inline String RandId() { return {"UserName", "randId"}; }
inline Int GameStar() { return {"GameData", "GameStar"}; }
// Not the same value as TodayDuelCount, whose key differs in its first letter and which is in
// "BattleInfo".
inline Int TodayMatchCount() { return {"GameData", "todayBattleCount"}; }
inline Int GameQuality() { return {"GameSettingData", "GameQuality", 2}; }
inline Int TodayLifeBuyCount() { return {"Life", "TodayBuyCount"}; }
// The day of the calendar claimed last, not a running total: RewardManager::ADSigninDay stores 22
// after 28, when the last week repeats.
inline Int SigninDays() { return {"SigninDay", "Day"}; }
inline String ZhanHunStateList() { return {"ZhanHun", "StateList"}; }
inline Int MergeGiftHero() { return {"NewbieActivity", "MergeGiftHero"}; }

// Heroes and followers
inline Flag HeroPageUnlocked() { return {"General", "UnLock"}; }
inline Int HeroStage(CharacterProfession hero) { return {"Hero", Str("HeroStage_", hero)}; }
// Skill 3 has the key "A3". A skill that was never raised reads as 1.
inline Int HeroSkillLevel(int skill) { return {"HeroSkillLevel", Str("A", skill), 1}; }
// Starts at 1, whereas HeroStage names no default of its own.
inline Int FollowerStage(CharacterProfession follower) { return {"UpSoldier", Str("Stage_", follower), 1}; }
/// A hero's number, or 0 for an empty slot.
inline Int ViceGeneral(CharacterProfession hero, int slot) { return {"General", Str(hero, "_ViceGeneral", slot)}; }
// Title "A3" has the key "A3_State". GrantTitle sets this flag and then stores the title in
// WornTitle; setting only one of them leaves a title owned but not worn, or the reverse.
inline Flag TitleOwned(std::string_view title) { return {"Title", Str(title, "_State")}; }
// Reads as "A0" until a title has been put on.
inline String WornTitle() { return {"Title", "CurrentSelect", "A0"}; }

// Guide steps that are done
inline Flag LobbyGuided() { return {"Guid", "isGuidByLevelScen"}; }
// The spelling "Guid" is part of the saved name, in this group and in its keys, and has to stay as
// it is for old saves to be found.
inline Flag DefenceGuided() { return {"Guid", "isGuidDefenceBattle"}; }
inline Flag SkillButtonGuided() { return {"Guid", "isGuidSkillBtn"}; }
inline Flag SkillUpGuided() { return {"Guid", "isGuidSkillUp"}; }
inline Flag FollowerUpGuided() { return {"Guid", "isGuidSoldiersLevelUp"}; }

// Activities
inline Int DefenceCount() { return {"Activity", "DefenceCount"}; }
inline Int MeleeCount() { return {"Activity", "MeleeCount"}; }
inline Int MeleeSelectModel() { return {"Activity", "MeleeSelectModel"}; }
// The default of -1 keeps "nothing saved" apart from a saved 0.
inline Int NowActivity() { return {"Activity", "NowActivity", -1}; }
// Here the day is part of the group and not of the key: day "12" with index 2 gives the group
// "Activity12" and the key "BattleNum_2". A new day therefore starts with fresh counts and nothing
// has to be reset.
inline Int ActivityBattleNum(std::string_view day, int index) {
  return {Str("Activity", day), Str("BattleNum_", index)};
}
// Shares its group with that day's ActivityBattleNum values.
inline Flag ActivityRolled(std::string_view day) { return {Str("Activity", day), "GetActivity"}; }

// The lucky wheel
inline Flag WheelBoxClaimed(int box) { return {"ActivityLuckyDraw", Str("BoxState", box)}; }
inline Int WheelDrawTime() { return {"ActivityLuckyDraw", "DrawTime"}; }
inline Int WheelWeek() { return {"ActivityLuckyDraw", "Week", 1}; }
// Counts down from 4; RewardManager::VideoLuckDraw takes one off for each video.
inline Int LeftLuckDrawAdCount() { return {"ActivityLuckyDraw", "leftLuckDrawAdCount", 4}; }

// The arena and its duels
inline Int ArenaBuyScore() { return {"Arena", "BuyScore"}; }
inline Int ArenaRefreshMonth() { return {"Arena", "RefreshMonth"}; }
inline Flag ArenaPassBought() { return {"Arena", "isBuy"}; }
inline Int ArenaLeftDays() { return {"Arena", "leftDays"}; }
// The day is in the key, so a new day starts from the default without a reset. The two counts
// below have no day in theirs and hold until something sets them.
inline Int AddBattleNum(std::string_view day) { return {"BattleInfo", Str("AddBattleNum_", day)}; }
inline Int FreeBattleCount() { return {"BattleInfo", "FreeBattleCount", 3}; }
inline Int GemBattleCount() { return {"BattleInfo", "GemBattleCount", 3}; }
inline Flag FreeRandomTeam() { return {"BattleInfo", "FreeRandomTeam"}; }
inline Flag IsRefreshTeam() { return {"BattleInfo", "IsRefreshTeam"}; }
inline Int DuelLevel() { return {"BattleInfo", "MyLevel", 5}; }
inline Int WinningStreak() { return {"BattleInfo", "WinningStreak"}; }
inline Int LosingStreak() { return {"BattleInfo", "LosingStreak"}; }
// A list of five numbers kept as text, so a reader has to parse it and a writer has to keep the
// same form.
inline String MyTeamHero() { return {"BattleInfo", "MyTeamHero", "[-1,-1,-1,-1,-1]"}; }
inline Int TodayDuelCount() { return {"BattleInfo", "TodayBattleCount"}; }

// The shop
inline Flag ShopUnlocked() { return {"Shop", "UnLock"}; }
// Uses the same "is" prefix as GrowFundBought but the group "Shop" instead of "Gift", so setting
// one is not seen through the other.
inline Flag Bought(ShopItemKey product) { return {"Shop", Str("is", product)}; }
inline Flag EquipGiftBought() { return {"Shop", "isBuyEquipGift"}; }
inline Flag EquipGiftShown() { return {"Shop", "isShowEquipGift"}; }
inline Flag ForeverGiftBought() { return {"Shop", "isBuyForeverGift"}; }
inline Flag WeekGiftBought() { return {"Shop", "isBuyWeekGift"}; }
/// "yyyy-M-d".
inline String WeekGiftEndTime() { return {"Shop", "weekGiftEndTime"}; }
// Pack 2 has the key "DoubleGem2", so the packs are used up separately.
inline Flag DoubleGemUsed(int pack) { return {"Shop", Str("DoubleGem", pack)}; }
inline Flag DoubleGoldUsed(int pack) { return {"Shop", Str("DoubleGold", pack)}; }
inline Flag AdvancedCard() { return {"Shop", "AdvancedCard"}; }
inline Flag AdvancedBox() { return {"Shop", "AdvancedBox"}; }
inline Int ShopGiftRecordDay() { return {"Shop", "ShopGiftRecordDay"}; }
inline Int LeftAdCount() { return {"Shop", "leftAdCount", 5}; }
// This and the next three count down. In RewardManager, VideoBuyGold, VideoBuyGem, VideoBuyHero
// and VideoBuyEquip each take one off their own count through UseUpAdTile.
inline Int LeftCoinAdCount() { return {"Shop", "leftCoinAdCount", 10}; }
inline Int LeftGemAdCount() { return {"Shop", "leftGemAdCount", 10}; }
inline Int LeftCardBagAdCount() { return {"Shop", "leftCardBagAdCount", 10}; }
inline Int LeftChestBoxAdCount() { return {"Shop", "leftChestBoxAdCount", 10}; }
inline Int LeftCoinsFreeCount() { return {"Shop", "leftCoinsFreeCount", 3}; }
// Chest and day are joined by "_", so the count starts again with each new day.
// RewardManager::ADRewardEnd adds to it.
inline Int ChestAdOpenings(std::string_view chest, std::string_view day) { return {"Chest", Str(chest, "_", day)}; }

// Gifts
inline String LastBuyDay(ShopItemKey product) { return {"Gift", Str(product, "BuyTime")}; }
inline Flag FreeGiftTaken(int index) { return {"Gift", Str("FreeGift", index)}; }
inline String FreeGiftGetDay() { return {"Gift", "FreeGiftGetDay"}; }
inline String GrowGiftRewardIdList() { return {"Gift", "GrowGiftRewardIdList"}; }
/// `BuyGrowGem`, `BuyGrowCoin` or `BuyGrowHero`.
inline Flag GrowFundBought(ShopItemKey fund) { return {"Gift", Str("is", fund)}; }

// Timed offers; an end is a time stamp, or 0 when the offer is not running.
inline Stamp HeroGiftEndTime(int gift) { return {"StageGift", Str("HeroGiftEndTime", gift)}; }
// Takes the same gift number as HeroGiftEndTime: end, bought and shown are three separate values
// of one offer.
inline Flag HeroGiftBought(int gift) { return {"StageGift", Str("isBuyHeroGift", gift)}; }
inline Flag HeroGiftShown(int gift) { return {"StageGift", Str("isShowHeroGift", gift)}; }
inline Stamp StageGiftEndTime(int gift) { return {"StageGift", Str("StageGiftEndTime", gift)}; }
inline Flag StageGiftBought(int gift) { return {"StageGift", Str("isBuyStageGift", gift)}; }
inline Stamp OptionalGiftEndTime() { return {"StageGift", "OptionalGiftEndTime"}; }
inline Flag OptionalGiftBought() { return {"StageGift", "isBuyOptionalGift"}; }
inline Flag OptionalGiftShown() { return {"StageGift", "isShowOptionalGift"}; }

// The season pass
inline Int PassScore() { return {"ZhuhoulingData", "Score"}; }
inline Int PassBuyScore() { return {"ZhuhoulingData", "buyScore"}; }
inline Flag PassBought() { return {"ZhuhoulingData", "isBuy"}; }
inline String PassRewardIdList() { return {"ZhuhoulingData", "RewardIdList"}; }
inline String PassRewardUpIdList() { return {"ZhuhoulingData", "RewardUpIdList"}; }
inline Flag PassUnlockPlayed() { return {"ZhuhoulingData", "isPlayLockAni"}; }
inline Int PassLastGetRewardLv() { return {"ZhuhoulingData", "lastGetRewardLv", 80}; }

}  // namespace game::saved
