/*
 * Runs the activity page, where the defence mode and the melee each allow three runs a day.
 * Refresh draws the locks and the remaining runs from the player's level and the saved counts. The
 * click handlers read those counts again before they charge diamonds, show an ad or change the
 * scene. A run is counted when it starts, not when it ends.
 */
#include "game/lobby/activity/LevelSceneActivity.h"

#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/battle/GameData.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/ShopBuyGemWindow.h"

namespace game {
namespace {

constexpr int kRunsPerDay = 3;
constexpr int kDefencePrice = 20;
constexpr float kFreeCaptionY = 5, kPaidCaptionY = 19;
constexpr const char* kNoRunsLeft = "今日次数用完";
constexpr const char* kLimitReached = "今日挑战已达上限，0点后更新次数";

/// A damaged count reads as none run, or as all of them.
int RunsToday(const saved::Int& count) { return Clamp(count.Get(), 0, kRunsPerDay); }

// Returns false when the diamonds fall short, after offering to sell some; nothing is deducted and
// the caller must not start the run.
bool PayForDefence() {
  if (UserData::GetDiamond() < kDefencePrice) {
    UIManager::OpenTip("钻石不足");
    if (const auto offer = UIManager::OpenOrGet<ShopBuyGemWindow>()) offer->InitUI(kDefencePrice);
    return false;
  }
  UserData::DelDiamond(kDefencePrice, ConsumeWay::DefenceBattle);
  return true;
}

void StartMelee() {
  // The count and the game type are both written before the scene change is asked for.
  saved::MeleeCount().Set(RunsToday(saved::MeleeCount()) + 1);
  GameData::Instance().gameType = GameType::Melee;
  GameEntry::ChangeScene(ApplicationManager::MeleeScene);
}

}  // namespace

REGISTER_COMPONENT(LevelSceneActivity);

void LevelSceneActivity::Bind(Binder& bind) {
  BIND_FIELDS(lockObj, lockText, lockName, lockBtn, unlockBtn, lockBtnText, btnText, leftCount, gemObj, playBtn,
              greyBtn, videoBtn, freeBtn, meleeLeftText, meleeBtnText);
  BIND_HANDLERS(OnClickBattle, OnClickMeleeFreeBtn, OnClickMeleeVideoBtn, OnClickSelectModel, OnClickSkillShop);
}

void LevelSceneActivity::Refresh() {
  const int needed = Ladder::UnlockLevel(MenuKey::Activity);
  lockName->SetText(DataMenu::Row(MenuKey::Activity)[MenuType::Name]);
  lockObj->SetActive(UserData::GetLevel() < needed);
  // With the whole page locked, the parts beneath are left undrawn.
  if (lockObj->IsActive()) return lockText->SetText(Ladder::LockText(needed));
  InitDefenceActivity();
  InitMeleeActivity();
}

void LevelSceneActivity::InitDefenceActivity() {
  const int needed = Ladder::UnlockLevel(MenuKey::Defence);
  const bool isLocked = UserData::GetLevel() < needed;
  lockBtn->SetActive(isLocked);
  unlockBtn->SetActive(!isLocked);
  if (isLocked) return lockBtnText->SetText(Ladder::LockText(needed));

  const int runs = RunsToday(saved::DefenceCount());
  playBtn->SetActive(runs < kRunsPerDay);
  greyBtn->SetActive(runs >= kRunsPerDay);
  // With no runs left, playBtn is hidden, so its caption and price need no update.
  if (runs >= kRunsPerDay) return leftCount->SetText(kNoRunsLeft);
  const bool isFree = runs == 0;
  btnText->SetText(isFree ? "免费挑战" : "钻石挑战");
  btnText->GetNode().SetAnchoredPosition({0, isFree ? kFreeCaptionY : kPaidCaptionY});
  // After one run today this offers two more for purchase, each at kDefencePrice.
  leftCount->SetText(isFree ? "剩余1次" : Format("今日可购买{0}次", kRunsPerDay - runs));
  gemObj->SetActive(!isFree);
}

void LevelSceneActivity::InitMeleeActivity() {
  const int runs = RunsToday(saved::MeleeCount());
  freeBtn->SetActive(runs == 0);
  videoBtn->SetActive(runs != 0);
  // After one run it shows two left. The video button stays visible even at three runs, and a
  // press then only brings up the limit tip.
  meleeLeftText->SetText(runs == 0 ? "" : runs < kRunsPerDay ? Format("剩余{0}次", kRunsPerDay - runs) : kNoRunsLeft);
  RefreshMeleeBtnText();
}

void LevelSceneActivity::RefreshMeleeBtnText() {
  meleeBtnText->SetText("出战:" + GameEntry::GetModelName(saved::MeleeSelectModel().Get()));
}

void LevelSceneActivity::OnClickBattle() {
  const int runs = RunsToday(saved::DefenceCount());
  if (runs >= kRunsPerDay) return UIManager::OpenTip(kLimitReached);
  // The first run is free. Payment comes before the count is raised, so a refused payment doesn't
  // use up a run.
  if (runs > 0 && !PayForDefence()) return;
  saved::DefenceCount().Set(runs + 1);
  GameEntry::ChangeScene(ApplicationManager::DefenseScene);
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A7, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T14, 1);
  NewbieActivityManager::Instance().AddMergeActivityProgress(ActivityMergeKey::A2, 1);
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->GuideOnClickBtn();
}

// Makes no check of its own: it relies on freeBtn being active only while no run has been made
// today.
void LevelSceneActivity::OnClickMeleeFreeBtn() { StartMelee(); }

void LevelSceneActivity::OnClickMeleeVideoBtn() {
  // Checked before the ad, so that nobody watches one for a run they can't have.
  if (RunsToday(saved::MeleeCount()) >= kRunsPerDay) return UIManager::OpenTip(kLimitReached);
  ADManager::Instance().ShowRewardVideoAD(ADType::Melee, [](ADType watched) {
    // The run starts and is counted only when the ad reports back with the melee's type, not on
    // the click.
    if (watched == ADType::Melee) StartMelee();
  });
}

void LevelSceneActivity::OnClickSelectModel() { UIManager::OpenUIWindow("SkinModelWindow"); }

void LevelSceneActivity::OnClickSkillShop() { UIManager::OpenUIWindow("SkillStoneShopWindow"); }

}  // namespace game
