// What the player owns.

#include "game/player/UserData.h"

#include "game/heroes/equipment/EquipData.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/LevelSceneHero.h"
#include "game/heroes/skills/SkillStoneWindow.h"
#include "game/heroes/skills/ZhanHun.h"
#include "game/lobby/LevelScene.h"
#include "game/player/NumberHelper.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

constexpr DataTableName kRecord = DataTableName::UserData;
constexpr int kStartingLife = 2 * UserData::maxLife;
constexpr ItemKey kCoins = ItemKey::A1001, kDiamonds = ItemKey::A1002, kWarSouls = ItemKey::A1008,
                  kLife = ItemKey::A1009;

SensorsManager& Analytics() { return SensorsManager::Instance(); }

/// Life is an item too, and the only one that does not start at 0.
Saved<int> CountOf(const RecordName& key) {
  // The key is compared as text because it may come from a UserDataKey or from the item table, and
  // both must give life the same default of 60.
  return {kRecord, key, key.text == NameOf(UserDataKey::CurLife2) ? kStartingLife : 0};
}

// Fragments and unlock marks share the Hero table and differ by prefix; IsCount relies on
// "Debris".
Saved<int> FragmentsOf(CharacterProfession hero) { return {DataTableName::Hero, Str("Debris", hero)}; }
Saved<int> UnlockOf(CharacterProfession hero) { return {DataTableName::Hero, Str("Unlock", hero)}; }
const std::string& KeyOf(ItemKey item) { return DataItem::Row(item)[ItemType::UserKey]; }
const std::string& DisplayName(ItemKey item) { return DataItem::Row(item)[ItemType::Name]; }
// Subtracts as doubles, since an int difference could overflow: 2,000,000,000 less -1,000,000,000
// is 3,000,000,000 before ToInt. The result may be negative, and callers that need a floor apply
// it themselves.
int Less(int count, int spent) { return ToInt(static_cast<double>(count) - spent); }

// Takes a signed change, so a spend passes a minus. The lobby is redrawn only while it exists.
void ChangeCoins(double change) {
  UserData::SetCoin(ToInt(UserData::GetCoin() + change));
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserCoin();
}

// A skill's dot weighs its stones as it weighs the coins, and stones come and go on other pages.
void RedrawSkillDots(ItemKey item) {
  if (kSkillStones.Contains(item) && General::Instance) General::Instance->RefreshUpLevelRed();
}

// Shared by AddDiamond and DelDiamond; a bare SetDiamond stores the count without redrawing the
// lobby.
void ShowDiamonds(int count) {
  UserData::SetDiamond(count);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
}

// Each gives the name of what it has granted.
std::string GrantItem(const std::string& key, int num, OutputWay way) {
  const auto item = ParseEnum<ItemKey>(key);
  // Coins and diamonds take their own route because they are reported as money, not as items, and
  // redraw their totals in the lobby.
  if (item == kCoins) {
    UserData::AddCoin(num, way);
  } else if (item == kDiamonds) {
    UserData::AddDiamond(num, way);
  } else {
    UserData::AddItemNum(item, num, way);
  }
  // AddItemNum refreshes neither of these two views, so it is done here, after the new count is
  // stored.
  if (item == kWarSouls && ZhanHun::Instance) ZhanHun::Instance->RefreshItem();
  if (item == kLife && LevelScene::Instance) LevelScene::Instance->RefreshUserLife();
  return DisplayName(item);
}

std::string GrantFragments(const std::string& key, int num, OutputWay way) {
  // The hero follows from the row's place in the table, counted from kFirstHero, so the rows must
  // keep the order of CharacterProfession.
  const CharacterProfession hero = ProfessionOf(DataHeroConfig::Row(key).Position() + kFirstHero);
  UserData::AddHeroDebris(hero, num, way);
  return SoldierMgr::GetName(hero);
}

std::string GrantEquipment(const std::string& key, int num, OutputWay way) {
  const auto row = DataConfigEquip::Row(key);
  // Equipment is numbered by its row's position plus one, so moving rows in the table changes what
  // a key grants.
  EquipData::Instance().AddEquip(row.Position() + 1, num, way);
  return row[ConfigEquipType::Item];
}

}  // namespace

// A missing record reads as "0"; damaged text is logged and also read as 0.
double UserData::GetCoin() {
  return NumberHelper::ToDouble(RecordManager::GetStringRecord(kRecord, UserDataKey::Coin, "0"));
}

// Stores the number as given; the narrowing to whole coins happens in ChangeCoins.
void UserData::SetCoin(double num) { RecordManager::SaveTRecord(kRecord, UserDataKey::Coin, num); }

void UserData::AddCoin(double num, OutputWay way) {
  ChangeCoins(num);
  // Comes after the balance has changed, so that the red mark is worked out from the new amount.
  if (General::Instance) General::Instance->RefreshUpLevelRed();
  Analytics().ObtainMoney(way, ToInt(num), SensorsManager::kGold);
}

void UserData::DelCoin(double num, ConsumeWay way) {
  ChangeCoins(-num);
  // A spend on another page may leave the hero's next level out of reach.
  if (General::Instance) General::Instance->RefreshUpLevelRed();
  // The amount is reported as a positive number; the call itself marks it as a spend.
  Analytics().CostMoney(way, ToInt(num), SensorsManager::kGold);
}

int UserData::GetDiamond() { return GetItemNum(UserDataKey::Diamond); }
void UserData::SetDiamond(int num) { SetItemNum(UserDataKey::Diamond, num); }

void UserData::AddDiamond(int num, OutputWay way) {
  // Near the int limit the total stays at the limit instead of wrapping round to a negative count.
  ShowDiamonds(SaturatingAdd(GetDiamond(), num));
  Analytics().ObtainMoney(way, num, SensorsManager::kDiamonds);
}

// There is no floor at 0 here, unlike in DelItemNum, so the balance must cover the amount
// beforehand.
void UserData::DelDiamond(int num, ConsumeWay way) {
  ShowDiamonds(Less(GetDiamond(), num));
  Analytics().CostMoney(way, num, SensorsManager::kDiamonds);
}

int UserData::GetItemNum(UserDataKey key) { return CountOf(key).Get(); }
void UserData::SetItemNum(UserDataKey key, int num) { CountOf(key).Set(num); }

// Unlike the ItemKey overload, this one does not redraw the skill dots.
void UserData::AddItemNum(UserDataKey key, int num, OutputWay way) {
  CountOf(key).Add(num);
  Analytics().ObtainItems(GameEntry::GetItemName(ValueOf(key)), num, way);
}

void UserData::DelItemNum(UserDataKey key, int num, ConsumeWay way) {
  // A spend of 5 from a count of 3 leaves 0, not -2, while analytics is told the full 5.
  SetItemNum(key, std::max(0, Less(GetItemNum(key), num)));
  Analytics().CostItems(GameEntry::GetItemName(ValueOf(key)), num, way);
}

// The item table's UserKey names the record, so an item and the UserDataKey of that name share one
// count.
int UserData::GetItemNum(ItemKey item) { return CountOf(KeyOf(item)).Get(); }
int UserData::GetItemNum(const std::string& itemKey) { return GetItemNum(ParseEnum<ItemKey>(itemKey)); }
void UserData::SetItemNum(ItemKey item, int num) { CountOf(KeyOf(item)).Set(num); }
bool UserData::IsEnoughItem(ItemKey item, int num) { return GetItemNum(item) >= num; }

// In the Hero table only fragment keys are counts, so unlock marks are not. Any other table but
// UserData gives false. Within UserData the key must be in the fixed list or be the UserKey of
// some item.
bool UserData::IsCount(const std::string& record, const std::string& key) {
  if (record == NameOf(DataTableName::Hero)) return key.starts_with("Debris");
  if (record != NameOf(kRecord)) return false;
  constexpr std::array kCurrencies{UserDataKey::Coin,      UserDataKey::Diamond,       UserDataKey::OfflineCoin,
                                   UserDataKey::CurLife2,  UserDataKey::NormalCardBag, UserDataKey::SuperiorCardBag,
                                   UserDataKey::VioletBox, UserDataKey::GoldBox,       UserDataKey::DoubleCoins,
                                   UserDataKey::ZhanHun};
  if (std::ranges::any_of(kCurrencies, [&](UserDataKey each) { return key == NameOf(each); })) return true;
  return std::ranges::any_of(DataItem::Rows(), [&](const auto& row) { return row[ItemType::UserKey] == key; });
}

void UserData::AddItemNum(ItemKey item, int num, OutputWay way) {
  CountOf(KeyOf(item)).Add(num);
  // Runs after the count is stored, because the dots depend on the stones now held.
  RedrawSkillDots(item);
  Analytics().ObtainItems(DisplayName(item), num, way);
}

void UserData::DelItemNum(ItemKey item, int num, ConsumeWay way) {
  SetItemNum(item, std::max(0, Less(GetItemNum(item), num)));
  RedrawSkillDots(item);
  Analytics().CostItems(DisplayName(item), num, way);
}

int UserData::GetCurLife() { return GetItemNum(UserDataKey::CurLife2); }
// maxLife is not applied here: 28 and 5 make 33.
void UserData::AddCurLife(int num) { SetCurLife(SaturatingAdd(GetCurLife(), num)); }
void UserData::DelCurLife(int num) { SetCurLife(std::max(0, Less(GetCurLife(), num))); }

// AddCurLife and DelCurLife both pass through here, which keeps the lobby's figure current.
// GrantItem goes through AddItemNum instead and so refreshes the lobby itself.
void UserData::SetCurLife(int num) {
  SetItemNum(UserDataKey::CurLife2, num);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserLife();
}

int UserData::GetHeroDebris(CharacterProfession hero) { return FragmentsOf(hero).Get(); }
void UserData::SetHeroDebris(CharacterProfession hero, int num) { FragmentsOf(hero).Set(num); }

void UserData::AddHeroDebris(CharacterProfession hero, int addnum, OutputWay way) {
  // A lifetime total kept beside the spendable count: after a gain of 10 and a spend of 4, this
  // has grown by 10 and the fragments by 6. An addnum of 0 or less does not touch it.
  const Saved<int> everGained{"TreasureCard", Str("Hero_", hero)};
  if (addnum > 0) everGained.Add(addnum);
  FragmentsOf(hero).Add(addnum);
  if (LevelSceneHero::Instance) LevelSceneHero::Instance->RefreshHeroView();
  if (General::Instance) General::Instance->RefreshDebrisNum();
  Analytics().ObtainItems(SoldierMgr::GetName(hero), addnum, way);
}

// Leaves the lifetime total alone and, unlike AddHeroDebris, redraws no page. Nothing stops the
// count at 0, so the caller must know that the fragments suffice.
void UserData::DelHeroDebris(CharacterProfession hero, int num, ConsumeWay way) {
  SetHeroDebris(hero, Less(GetHeroDebris(hero), num));
  Analytics().CostItems(SoldierMgr::GetName(hero), num, way);
}

// `DW` is answered without a read, so nothing stored for it can lock it.
int UserData::GetHeroUnlock(CharacterProfession hero) {
  return hero == CharacterProfession::DW ? 1 : UnlockOf(hero).Get();
}

void UserData::SetHeroUnlock(CharacterProfession hero, int unlocked) { UnlockOf(hero).Set(unlocked); }

// With no choice saved it falls back to `DW`, the one hero who needs no unlock record, so the
// default always counts as unlocked.
CharacterProfession UserData::GetSelectHero() {
  return RecordManager::GetTRecord(kRecord, "SelectHero", CharacterProfession::DW);
}

void UserData::SetSelectHero(CharacterProfession hero) { RecordManager::SaveTRecord(kRecord, "SelectHero", hero); }

// Each grant stores, reports and refreshes by itself and hands back a display name, which is used
// only for the tip.
void UserData::AddItemByIdAndType(const std::string& key, RewardType type, int num, OutputWay way, bool showTip) {
  std::string name;
  switch (type) {
    case RewardType::Item: name = GrantItem(key, num, way); break;
    case RewardType::Equip: name = GrantEquipment(key, num, way); break;
    case RewardType::Hero: name = GrantFragments(key, num, way); break;
    // Any other kind grants nothing and leaves before the tip.
    default: return;
  }
  if (showTip) UIManager::OpenTip(Format("获得 {0}x{1}", name, num));
}

void UserData::AddItemByIdAndType(const std::string& key, const std::string& type, const std::string& num,
                                  OutputWay way, bool showTip) {
  // The cast accepts any number; one that matches none of the three kinds ends in the default case
  // above.
  AddItemByIdAndType(key, static_cast<RewardType>(ParseInt(type)), NumberHelper::ToInteger(num), way, showTip);
}

void UserData::AddReward(const RewardStruct& reward, OutputWay way, bool showTip) {
  AddItemByIdAndType(reward.rewardId, reward.rewardType, reward.rewardNum, way, showTip);
}

}  // namespace game
