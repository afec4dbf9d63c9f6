/*
 * Shows the next notable reward of the ladder and handles the lobby's shortcut buttons.
 * InitLevelRewardBtn asks FindGoal for the target, the last claimed notable level and whether
 * something waits to be claimed, then draws the red dot, the prize and the progress. The goal is
 * not stored, so the method must run again after a claim or a change of level.
 */
#include "game/lobby/LevelSceneBtn.h"

#include "engine/audio/Audio.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/grades/GradeReward.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/Effects.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

using Column = ConfigLevelGType;

constexpr int kSpeedUpHours = 2;

/// Where the player stands between the ladder's notable rewards.
struct LadderGoal {
  int lastClaimed = 1;
  int target = Ladder::kTopLevel;
  bool hasUnclaimed = false;
};

// An ItemID of "0" marks a level without a prize.
bool HasPrize(int level) { return DataConfigLevelG::Row(level)[Column::ItemID] != "0"; }
bool OpensFunction(int level) { return !DataConfigLevelG::Row(level)[Column::FunIcon].empty(); }

LadderGoal FindGoal() {
  const int reached = UserData::GetLevel();
  LadderGoal goal;
  // Stops at the first notable level that is unclaimed. The red dot loses nothing by that: a stop
  // at or below the reached level has just set hasUnclaimed, and after a stop above it no later
  // level could. If every notable level is claimed, target stays at the top level.
  for (int level = 1; level <= Ladder::kTopLevel; ++level) {
    const bool isClaimed = GradeReward::IsClaimed(level);
    // Comes before the check for notable levels, so unclaimed levels without prize or function
    // count too.
    goal.hasUnclaimed = goal.hasUnclaimed || (!isClaimed && level <= reached);
    if (!HasPrize(level) && !OpensFunction(level)) continue;
    (isClaimed ? goal.lastClaimed : goal.target) = level;
    if (!isClaimed) break;
  }
  return goal;
}

void GoToShop(float position) {
  if (!LevelSceneBtn::isCanClickBtn()) return;
  LevelScene::Instance->ChangePage(LevelScene::kShopPage, false);
  LevelScene::Instance->ScrollToPos({0, position}, 0.2F);
}

}  // namespace

REGISTER_COMPONENT(LevelSceneBtn);

void LevelSceneBtn::Bind(Binder& bind) {
  BIND_FIELDS(rewardItem, rewardObj, levelRed, boxBtn1, funIcon, levelProgress, infoText, rankInfoText,
              levelProgressText);
  BIND_PROPERTIES(chestName);
  BIND_HANDLERS(OnClikLevelReward, AddLife, AddDiamond, AddGold1, OnClickDanGrading, OnClickSetting, OnClickMap);
  BIND_OPTIONAL_HANDLERS(OclickBox1Btn, PlayGame);
}

void LevelSceneBtn::InitLevelRewardBtn() {
  const LadderGoal goal = FindGoal();
  levelRed->SetActive(goal.hasUnclaimed);
  rankInfoText->SetText(Ladder::NameOf(goal.target) + LanguageManager::GetTxt(LanguageKey::LS_TierReward));
  ShowLadderPrize(goal.target);

  // At level 7, with 5 claimed last and 10 as target, this gives "2/5" and a bar at 0.4. Should
  // the level lie below the last claimed one, say at 3, counting starts there and shows "0/7"
  // rather than a negative number.
  const int from = std::min(UserData::GetLevel(), goal.lastClaimed);
  const int done = UserData::GetLevel() - from;
  const int needed = goal.target - from;
  levelProgressText->SetText(Str(done, "/", needed));
  // A goal reached, or one that is the last claimed level itself, fills the bar rather than dividing by zero.
  levelProgress->SetFill(done >= needed ? 1 : static_cast<float>(done) / static_cast<float>(needed));
}

void LevelSceneBtn::ShowLadderPrize(int level) {
  const auto row = DataConfigLevelG::Row(level);
  rewardObj->SetActive(HasPrize(level));
  // A prize takes precedence over a function on the same level; a level with neither, which the
  // default target may be, hides both.
  funIcon->SetActive(!HasPrize(level) && OpensFunction(level));
  if (HasPrize(level)) {
    const auto type = static_cast<RewardType>(row.Int(Column::Type));
    const std::string kind = type == RewardType::Hero ? LanguageManager::GetTxt(LanguageKey::LS_Fragment) : "";
    rewardItem->InitReward(type, row[Column::ItemID], row[Column::Num]);
    rewardItem->SetInfoName(kind + "x" + row[Column::Num]);
  } else if (OpensFunction(level)) {
    funIcon->SetSprite(row[Column::FunIcon]);
    infoText->SetText(row[Column::FunName]);
  }
}

// The record is keyed by chest and day, so a new day has a count of its own.
int LevelSceneBtn::GeChest3tTodyOpenNum() const { return saved::ChestAdOpenings(chestName, UserData::GetDay()).Get(); }

// Instance is empty until LevelScene is created; GoToShop relies on this check before it uses the
// pointer.
bool LevelSceneBtn::isCanClickBtn() { return LevelScene::Instance && LevelScene::Instance->initEnd; }

void LevelSceneBtn::ADChest3SpeedCallback() {
  Audio::Play("UpCharacter");
  if (const auto effect = UITools::CreateUiItem("FX/UI/vfx_ui_xiaobingshengbing", GetNode())) {
    effect->SetPosition(boxBtn1->Position());
    effect->Destroy(1);
  }
  // Without a running wait there is nothing to shorten.
  if (const auto cooldown = CountDownTimerManager::Instance().GetCountDownTimer(chestName))
    cooldown->DelHouseTime(kSpeedUpHours);
}

void LevelSceneBtn::OnClikLevelReward() {
  UIManager::OpenUIWindow("LevelRewardWindow");
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->CloseGuidDangrading();
}

// Passes no callback, unlike ZhanHun::OnClickReward, and so grants nothing itself.
void LevelSceneBtn::OclickBox1Btn() { ADManager::Instance().ShowRewardVideoAD(ADType::ADChest3AddSpeed); }

void LevelSceneBtn::PlayGame() {
  if (isCanClickBtn()) GameEntry::ChangeScene(ApplicationManager::GameScene);
}

void LevelSceneBtn::AddLife() {
  if (isCanClickBtn()) UIManager::OpenUIWindow("AddLifeWindow");
}

void LevelSceneBtn::AddDiamond() { GoToShop(0.2F); }

void LevelSceneBtn::AddGold1() { GoToShop(0); }

void LevelSceneBtn::OnClickDanGrading() {
  if (isCanClickBtn()) UIManager::OpenUIWindow("DangradingWindow");
}

void LevelSceneBtn::OnClickSetting() { UIManager::OpenUIWindow("SettingWindow"); }

void LevelSceneBtn::OnClickMap() { UIManager::OpenUIWindow("SelectMapWindow"); }

}  // namespace game
