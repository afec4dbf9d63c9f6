// What rewarded videos and the sign-in give.

#include "game/battle/GameData.h"
#include "game/heroes/draws/BuyEquipWindow.h"
#include "game/heroes/draws/BuyHeroWindow.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/followers/UpSoldierStageWindow.h"
#include "game/heroes/roster/General.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/draws/LuckyDrawWindow.h"
#include "game/shop/draws/TreasureCardWindow.h"
#include "game/shop/page/Shop.h"
#include "game/tables/MatchTables.h"
#include "game/tables/TaskTables.h"

namespace game {
namespace {

constexpr int kFewestChestDiamonds = 50, kMostChestDiamonds = 99;
constexpr int kAdDiamonds = 20, kAdLife = 10, kFreeGoldFollowers = 8;
// In seconds: three minutes, five minutes and twelve hours.
constexpr int kAdCooldown = 180, kCardBagAdCooldown = 300, kFreeChestCooldown = 12 * 3600;
constexpr int kSigninDays = 28, kDaysInWeek = 7;

void RefreshAdTiles() {
  // A video can end while the shop does not exist, and then there is nothing to redraw.
  if (Shop::Instance) Shop::Instance->RefreshAdCoins();
}

// Takes one off today's count and starts the cooldown before the tiles are redrawn, so that they
// can show both.
void UseUpAdTile(const saved::Int& leftToday, const std::string& cooldown, int seconds) {
  leftToday.Add(-1);
  CountDownTimerManager::Instance().AddCountDownTimer(cooldown, seconds);
  RefreshAdTiles();
}

// The chest's name has to be in GameData before the video ends, because the reward methods take no
// argument that says which chest it was.
void EndChestAd() { RewardManager::ADRewardEnd(GameData::Instance().ADChestName); }

void ShowNewStage(CharacterProfession profession) {
  if (const auto window = UIManager::OpenOrGet<UpSoldierStageWindow>()) window->InitWindow(profession);
}

}  // namespace

void RewardManager::Chest1Reward() {
  UIManager::OpenTreasureChest(ChestTyep::Chest2);
  EndChestAd();
}

void RewardManager::Chest2Reward() {
  UIManager::OpenTreasureChest(ChestTyep::Chest3);
  EndChestAd();
}

void RewardManager::Chest3Reward() {
  OpenBuyEquipWindow(ChestTyep::BuyEquip3);
  // Saves the moment twelve hours ahead, not the moment of opening, and does so before the tiles
  // are redrawn.
  RecordManager::SaveLongRecord("Shop", "FreeBoxTime", UserData::GetTimeStamp() + kFreeChestCooldown);
  RefreshAdTiles();
}

void RewardManager::ADDiamond() {
  // The 1 added to the upper limit keeps 99 within reach if the range leaves out its end.
  CreditDiamonds(Random::Int(kFewestChestDiamonds, kMostChestDiamonds + 1), OutputWay::Default);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
  EndChestAd();
}

// This placement gives nothing.
void RewardManager::ADDebris() {
  UIManager::OpenUIWindow<RewardWindow>();
  EndChestAd();
}

// Pays between 1.5 and 2.5 times the base pay of the player's level: with a base of 1000, between
// 1500 and 2500 coins. The chest is settled first and the shop's tile after it.
void RewardManager::VideoBuyGold() {
  const auto base = static_cast<float>(DataConfigLevel::Row(UserData::GetLevel()).Int(ConfigLevelType::BaseCoin));
  CreditCoins(ToInt(Random::Float(kLeastAdGold * base, kMostAdGold * base)), OutputWay::ShopAdCoin);
  EndChestAd();
  UseUpAdTile(saved::LeftCoinAdCount(), "AdCoins", kAdCooldown);
}

void RewardManager::VideoBuyGem() {
  CreditDiamonds(kAdDiamonds, OutputWay::ShopAdGem);
  UseUpAdTile(saved::LeftGemAdCount(), "AdDiamond", kAdCooldown);
}

void RewardManager::VideoBuyEquip() {
  OpenBuyEquipWindow(ChestTyep::BuyEquipAD);
  UseUpAdTile(saved::LeftChestBoxAdCount(), "ADChestBox", kAdCooldown);
}

void RewardManager::VideoBuyHero() {
  OpenBuyHeroWindow(ChestTyep::CardBagAD, OutputWay::ShopAdCardBag);
  UseUpAdTile(saved::LeftCardBagAdCount(), "ADCardBag", kCardBagAdCooldown);
}

void RewardManager::VideoLuckDraw() {
  // The try is used up even if the wheel's window is gone, in which case no draw is played.
  saved::LeftLuckDrawAdCount().Add(-1);
  if (LuckyDrawWindow::Instance) LuckyDrawWindow::Instance->PlayVideoLuckDraw();
}

void RewardManager::UnLockSoldier(CharacterProfession follower) {
  // The level goes up before the window opens, so that the window finds the new one.
  UserData::AddSoldierLevel(follower, 1);
  ShowNewStage(follower);
  SensorsManager::Instance().SoldierLevelAwake(follower);
}

void RewardManager::UnLockHero() {
  // General::Instance is used directly, so the hero page must exist when this is called.
  ShowNewStage(General::Instance->nowSelcetHero);
  General::Instance->OnClickUpFreeBtn();
}

void RewardManager::ADLife() {
  // The day is part of the key, so the count starts again each day.
  saved::Int{"Life", "AddLifeNum_" + UserData::GetDay()}.Add(1);
  UserData::AddCurLife(kAdLife);
  const Ref<UIWindowBase> top = UIManager::GetLastUI(UIType::Normal);
  // CloseLastUI closes whatever is on top, so the name is checked first; otherwise another window
  // opened in the meantime would be closed.
  if (top && top->UIName() == "AddLifeWindow") UIManager::CloseLastUI(UIType::Normal);
}

void RewardManager::ADOfflineGold() {
  UIManager::CloseUIWindow("OfflineRewardWindow");
  // The amount is read and doubled before the offline time is set again and OfflineTime is
  // cleared. Keep this order, so that the pay is worked out from the absence that is being
  // settled.
  CreditCoins(2 * UserData::GetOfflineGold(), OutputWay::Offline);
  UserData::SetOfflineTime();
  GameData::Instance().OfflineTime = 0;
}

// Gives the price of eight followers at the player's low soldier level; the saturating product
// stops a high price from overflowing. In a match the coins go straight to the balance, and
// elsewhere through CreditCoins. The "FreeGold" count then goes back to 0.
void RewardManager::ADSoliderFreeGold() {
  const int gold =
      SaturatingMultiply(SoldierMgr::GetBuySoldierGold(UserData::GetSoldierLowLevel()), kFreeGoldFollowers);
  const bool isInBattle = ApplicationManager::SceneName == ApplicationManager::GameScene;
  isInBattle ? UserData::AddCoin(gold) : CreditCoins(gold, OutputWay::Default);
  RecordManager::SaveRecord("FreeGold", "Num", 0);
}

int RewardManager::NextSigninDay() {
  const int last = saved::SigninDays().Get();
  // Days 1 to 28 follow each other, then 22 to 28 repeat. A saved 0 gives 1 and 27 gives 28; a
  // saved 28 gives 28 - 7 + 1 + 0 = 22, and the saved 22 then gives 23.
  return last < kSigninDays ? last + 1 : kSigninDays - kDaysInWeek + 1 + last % kDaysInWeek;
}

void RewardManager::ADSigninDay(int multiplier) {
  using enum ConfigSigninType;
  // The day may have been claimed plainly while a video was pending.
  if (UserData::GetTodySignin()) return;
  // Worked out once, before SigninDays is written below; asking again after that would give the
  // day after.
  const int day = NextSigninDay();
  UIManager::CloseUIWindow("SigninWindow");
  const auto row = DataConfigSignin::Row(day);
  // The multiplier goes to the window along with the table's kinds, ids and numbers, so the row
  // itself is the same for a plain and a doubled claim.
  UIManager::OpenOrGet<RewardWindow>()->InitRewards(row[RewardType], row[RewardID], row[RewardNum], OutputWay::SignIn,
                                                    multiplier);
  saved::SigninDays().Set(day);
  // This is what the check at the top reads, so a second call on the same day ends there without a
  // reward.
  UserData::SetTodySignin();
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::Signin, false);
  SensorsManager::Instance().SignInLog();
}

void RewardManager::ADRewardEnd(const std::string& chestName) {
  // An empty name means that no chest was waiting, so no timer is reset and no opening is counted.
  if (!chestName.empty()) {
    CountDownTimerManager::Instance().ResetCountDownTimer(chestName, true);
    saved::ChestAdOpenings(chestName, UserData::GetDay()).Add(1);
  }
  // Must stay last: EndChestAd passes this very string by reference, so clearing it earlier would
  // also empty `chestName`.
  GameData::Instance().ADChestName.clear();
}

// Like the two methods below, does nothing when the window cannot be had.
void RewardManager::OpenBuyEquipWindow(ChestTyep type) {
  if (const auto window = UIManager::OpenOrGet<BuyEquipWindow>()) window->InitTreasureChest(type);
}

void RewardManager::OpenBuyHeroWindow(ChestTyep type, OutputWay way) {
  if (const auto window = UIManager::OpenOrGet<BuyHeroWindow>()) window->InitCardBag(type, way);
}

void RewardManager::OpenCardBagReward(ChestTyep type) {
  if (const auto window = UIManager::OpenOrGet<TreasureCardWindow>()) window->InitCardBag(type);
}

}  // namespace game
