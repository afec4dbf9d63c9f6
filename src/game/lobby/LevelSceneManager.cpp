/*
 * Resets the lobby's saved records for a new day and keeps its function buttons current. Reset
 * always clears the shop counters, the war souls and the timed offers, while the pass and the
 * wheel compare a stored month or Monday and renew only when it differs. The buttons are found by
 * kind in funcBtnDic, whose entries may be empty.
 */
#include "game/lobby/LevelSceneManager.h"

#include "game/activities/buttons/FuncBtn.h"
#include "game/heroes/skills/ZhanHun.h"
#include "game/lobby/Ladder.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kWheelWeeks = 3;
constexpr int kWheelBoxes = 5;
constexpr int kHeroGifts = 3;

const saved::Int kPassMonth{"ZhuhoulingData", "RefreshMonth"};
const saved::String kWheelMonday{"ActivityLuckyDraw", "RefreshDay"};

void ResetShopCounters() {
  saved::EquipGiftShown().Reset();
  for (const saved::Int& left :
       {saved::LeftAdCount(), saved::LeftCoinAdCount(), saved::LeftGemAdCount(), saved::LeftChestBoxAdCount(),
        saved::LeftCardBagAdCount(), saved::LeftCoinsFreeCount()}) {
    left.Reset();
  }
  // Counts one day per call, so Reset must not run twice for the same day.
  saved::ShopGiftRecordDay().Add(1);
}

void RenewPassMonthly(DateTime now) {
  // The stored month makes further calls within the month do nothing, so ResetZhlData can be
  // called apart from Reset.
  if (kPassMonth.Get() == now.Month()) return;
  saved::PassRewardIdList().Reset();
  saved::PassRewardUpIdList().Reset();
  saved::PassBought().Reset();
  saved::PassScore().Reset();
  saved::PassLastGetRewardLv().Reset();
  saved::PassBuyScore().Reset();
  saved::PassUnlockPlayed().Reset();
  kPassMonth.Set(now.Month());
}

void RenewWheelWeekly(DateTime now) {
  // With Sunday as 0, Wednesday gives (3 + 6) % 7 = 2 and Sunday gives 6, so Sunday closes the
  // week that began six days earlier.
  const int daysSinceMonday = (now.DayOfWeek() + kDaysPerWeek - 1) % kDaysPerWeek;
  const std::string monday = now.AddDays(-daysSinceMonday).ToString("yyyy-M-d");
  if (kWheelMonday.Get() == monday) return;
  const int week = saved::WheelWeek().GetOr(0);
  // Weeks run 1, 2, 3 and back to 1; without a record the count starts from 0 and becomes 1.
  saved::WheelWeek().Set(week >= kWheelWeeks ? 1 : week + 1);
  for (int box = 0; box < kWheelBoxes; ++box) saved::WheelBoxClaimed(box).Reset();
  kWheelMonday.Set(monday);
  saved::WheelDrawTime().Reset();
}

void ResetWarSouls() {
  saved::ZhanHunStateList().Reset();
  UserData::SetItemNum(ItemKey::A1008, 0);
  // Comes last, since RefreshItem reads the claims and the souls again and passes the new slots to
  // LevelSceneManager.
  if (ZhanHun::Instance) ZhanHun::Instance->RefreshItem();
}

void ResetTimedOffers() {
  for (int gift = 1; gift <= kHeroGifts; ++gift) {
    saved::HeroGiftShown(gift).Reset();
    saved::HeroGiftEndTime(gift).Reset();
  }
  // Only the last hero gift can be bought again.
  saved::HeroGiftBought(kHeroGifts).Reset();
  saved::OptionalGiftShown().Reset();
}

}  // namespace

bool LevelSceneManager::FunctionIsUnLock(MenuKey key) { return UserData::GetLevel() >= Ladder::UnlockLevel(key); }

void LevelSceneManager::ShowFunctionLockTips(MenuKey key) {
  UIManager::OpenTip(Ladder::LockText(Ladder::UnlockLevel(key)));
}

void LevelSceneManager::Reset() {
  // One time serves both checks, so midnight cannot fall between them.
  const DateTime now = UserData::GetDateTime();
  ResetShopCounters();
  RenewPassMonthly(now);
  RenewWheelWeekly(now);
  ResetWarSouls();
  ResetTimedOffers();
}

void LevelSceneManager::ResetZhlData() { RenewPassMonthly(UserData::GetDateTime()); }

void LevelSceneManager::RefreshFuncBtn(FuncEnum kind, bool sortBtn) {
  if (const auto found = funcBtnDic.find(kind); found != funcBtnDic.end() && found->second) found->second->RefreshBtn();
  if (sortBtn) EventBus::Dispatch(CommonEvent::FuncBtns);
}

void LevelSceneManager::RefreshFuncBtns() {
  for (const auto& [kind, button] : funcBtnDic) {
    if (button) button->RefreshBtn();
  }
  // Sent once, after the buttons have been refreshed, so the columns are laid out from their final
  // state.
  EventBus::Dispatch(CommonEvent::FuncBtns);
}

}  // namespace game
