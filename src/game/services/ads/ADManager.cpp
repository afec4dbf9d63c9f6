/*
 * Takes a request for a rewarded video, remembers its placement and callback, and pays when the
 * video is reported as finished. ShowRewardVideoAD is the way in; RewardVideoFinishCallBack is the
 * way out, called directly where no video is shown. Between the two, adType and adCallback hold a
 * single pending request, and None means there is none. Grant then chooses between the placement's
 * entry in the reward table and the caller's callback, after which the totals are raised and
 * milestones reported.
 */
#include "game/services/ads/ADManager.h"

#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/draws/BuyHeroWindow.h"
#include "game/lobby/LevelSceneBtn.h"
#include "game/lobby/grades/UpStageWindow.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/lobby/results/OutcomeWindows.h"
#include "game/modes/defence/DefenceManager.h"
#include "game/modes/duel/BattleWindow.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/ChestTyep.h"
#include "game/player/rewards/RewardManager.h"
#include "game/player/rewards/VideoRewardWindow.h"
#include "game/services/Outside.h"
#include "game/services/Sdks.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/debug/DebugWindow.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/draws/TreasureChestWindow.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

constexpr float kSecondsBetweenRequests = 2;
constexpr int kSigninMultiplier = 2;
/// The totals of watched videos that the attribution SDK hears of, as "event_2" and onward.
const List<int> kMilestones{1, 5, 7, 10, 15, 20};
// Added to the position in kMilestones: the first video sends "event_2", the fifth "event_3", the
// twentieth "event_7". Inserting a milestone in the middle would renumber those after it.
constexpr int kFirstMilestoneEvent = 2;

// Counts the request and not the watched video: it runs before it is decided whether a video is
// shown. The task progress and the button event are recorded on every platform, the DataPlayer
// events on mobile only.
void CountRequest(ADType placement) {
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A11, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T10, 1);
  NewbieActivityManager::Instance().AddMergeActivityProgress(ActivityMergeKey::A3, 1);
  SensorsManager::Instance().ShowADButtonClick(placement);
  if (!IsMobile()) return;
  DataPlayer::Instance().Event("ClickAD", "type", "");
  // DataPlayer keeps this placement for its later show and show-end events, so the click must be
  // reported before them.
  DataPlayer::Instance().AdClickEventWithADType(NameOf(placement), "");
}

/// A reward that goes through a window is lost when the window has gone.
template <class Window, class Operation, class... Arguments>
void Tell(Operation Window::* operation, Arguments... arguments) {
  if (const Ref<Window> window = Window::Instance) ((*window).*operation)(arguments...);
}

void AddDuels() {
  // The day is read once so that both records fall under the same date, even if midnight passes in
  // between.
  const std::string day = UserData::GetDay();
  RecordManager::SaveRecord("BattleInfo", "BattleNum_" + day, 0);
  saved::AddBattleNum(day).Add(1);
  // Told last, when both records are already written.
  Tell(&BattleWindow::AddBattleNumCallback);
}

/// The placements that have a reward of their own; the others leave it to the caller's callback.
const std::map<ADType, void (*)()>& Rewards() {
  using enum ADType;
  using Reward = RewardManager;
  // Built on the first call and kept. The entries capture nothing and find their targets when they
  // run, so a window opened after the table was built is still reached. The soldier placements
  // count from 1 but ProfessionOf from 0: ADUnlockSoldier3 unlocks ProfessionOf(2).
  static const std::map<ADType, void (*)()> rewards{
      {ADChest1, [] { Reward::Chest1Reward(); }},
      {ADChest2, [] { Reward::Chest2Reward(); }},
      {ADChest3, [] { Reward::Chest3Reward(); }},
      {ADChest3AddSpeed, [] { Tell(&LevelSceneBtn::ADChest3SpeedCallback); }},
      {ADDiamond, [] { Reward::ADDiamond(); }},
      {ADDebris, [] { Reward::ADDebris(); }},
      {ADBuyGold, [] { Reward::VideoBuyGold(); }},
      {ADGem, [] { Reward::VideoBuyGem(); }},
      {ADChestBox, [] { Reward::VideoBuyEquip(); }},
      {ADCardBag, [] { Reward::VideoBuyHero(); }},
      {ADLuckDraw, [] { Reward::VideoLuckDraw(); }},
      {ADDoubleReward, [] { Tell(&VideoRewardWindow::RewardCallback); }},
      {ADDoubleHeroReward, [] { Tell(&BuyHeroWindow::DoubleVideoCallback); }},
      {ADUnlockSoldier1, [] { Reward::UnLockSoldier(ProfessionOf(0)); }},
      {ADUnlockSoldier2, [] { Reward::UnLockSoldier(ProfessionOf(1)); }},
      {ADUnlockSoldier3, [] { Reward::UnLockSoldier(ProfessionOf(2)); }},
      {ADUnlockSoldier4, [] { Reward::UnLockSoldier(ProfessionOf(3)); }},
      {ADUnlockSoldier5, [] { Reward::UnLockSoldier(ProfessionOf(4)); }},
      {ADUnlockHero, [] { Reward::UnLockHero(); }},
      {ADWin, [] { Tell(&GameEndWindow::VideoCallBack); }},
      {ADFail, [] { Tell<FailWindow, void()>(&FailWindow::VideoCallBack); }},
      {ADLife, [] { Reward::ADLife(); }},
      {ADOffline, [] { Reward::ADOfflineGold(); }},
      {ADChest1Replay, [] { Tell(&TreasureChestWindow::ChestReplay, ChestTyep::Chest1); }},
      {ADChest2Replay, [] { Tell(&TreasureChestWindow::ChestReplay, ChestTyep::Chest2); }},
      {UnLockStage, [] { Tell(&UpStageWindow::VideoCallBack); }},
      {ADSigninDay, [] { Reward::ADSigninDay(kSigninMultiplier); }},
      {RandomTeam, [] { Tell(&BattleWindow::RandomTeamCallback); }},
      {AddBattleNum, AddDuels},
      {DefenceRevive, [] { Tell(&DefenceManager::RevivePlayer); }},
  };
  return rewards;
}

// Pays in one of three ways. ADChest2 runs its table entry and then the callback; ADDiamond runs
// only its entry, and a callback passed with it is not called; DayTask has no entry, so the
// callback is its whole reward.
void Grant(ADType placement, const ADManager::Callback& callback) {
  const bool hasOwnReward = Rewards().contains(placement);
  if (hasOwnReward) Rewards().at(placement)();
  // Relies on the order of ADType, where the three chests come directly after None. A placement
  // inserted before ADChest3 would count as a chest too.
  const bool isChest = placement <= ADType::ADChest3;
  if (callback && (isChest || !hasOwnReward)) callback(placement);
}

}  // namespace

bool ADManager::ShowRewardVideoAD(ADType placement, Callback callback) {
  // A request refused here changes no member, so the placement and callback of the one before it
  // stay pending, and the two seconds are not extended.
  if (Time::Now() - showTime < kSecondsBetweenRequests) {
    UIManager::OpenTip("广告正在加载中...");
    return false;
  }
  showTime = Time::Now();
  CountRequest(placement);
  // Stored before the branch below, because RewardVideoFinishCallBack reads both and may run
  // inside this call. An accepted request replaces one that is still pending.
  adType = placement;
  adCallback = std::move(callback);

  // A purchase of BuyAdVIP, or ADShow being off, gives the reward at once on every platform.
  // Otherwise Android plays the video, iOS gets false, and other platforms still pay at once.
  const bool needsVideo = !saved::Bought(ShopItemKey::BuyAdVIP).Get() && DebugWindow::ADShow;
  if (needsVideo && IsIos()) return false;
  if (needsVideo && IsAndroid()) {
    AndroidManager::Instance().ShowAd();
  } else {
    RewardVideoFinishCallBack();
  }
  return true;
}

void ADManager::RewardVideoFinishCallBack() {
  // Makes a repeated finish harmless: the first one resets adType, so a second pays and counts
  // nothing.
  if (adType == ADType::None) return;
  // Both members are emptied before Grant runs. A reward or callback that asks for another video
  // can then store its own request without having it cleared afterwards.
  Grant(std::exchange(adType, ADType::None), std::exchange(adCallback, nullptr));
  UserData::AddShowADTotalCount();
  RechargeManager::Instance().SetTodayShowADCount();
  SetAdEvent();
}

void ADManager::SetAdEvent() {
  // Only an exact total matches: 5 reports and 6 doesn't. The total must therefore be raised
  // before this is called, and a second call at the same total reports again.
  const int milestone = kMilestones.IndexOf(UserData::GetShowADTotalCount());
  if (milestone >= 0) AttributionSdk::SetEvent(Str("event_", kFirstMilestoneEvent + milestone));
}

}  // namespace game
