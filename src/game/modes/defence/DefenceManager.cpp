// A defence run's start, its stages and their clock, and its end.

#include "game/modes/defence/DefenceManager.h"

#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "engine/render/Fog.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/match/MatchSteps.h"
#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/skills/SkillBtn.h"
#include "game/battle/skills/SkillPhysicsTrigger.h"
#include "game/battle/skills/SkillSystem.h"
#include "game/battle/units/Character.h"
#include "game/modes/defence/DefenceWindows.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/TokenFlight.h"
#include "game/shell/Effects.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"
#include "game/tables/DefenceTables.h"

namespace game {
namespace {

constexpr int kFrameRate = 30;
constexpr float kArenaWidth = 100, kYardWidth = 55, kFogDelay = 0.1F;
constexpr float kTallScreenDrop = 60;
constexpr float kStageBannerSeconds = 1.2F, kEscapeSeconds = 1.8F, kEndBannerSeconds = 1.25F;
constexpr float kUrgentSeconds = 5;
constexpr float kBorderDamageShare = 0.1F;

}  // namespace

REGISTER_COMPONENT(DefenceManager);

// Extra stages cannot pass the end of the table: 10 plus 5 with 12 rows gives 12.
int DefenceRun::MaxLevelWith(int moreStages) const {
  return std::min(maxLevel + moreStages, DataDefenceStage::RowCount());
}

void DefenceManager::Bind(Binder& bind) {
  BIND_FIELDS(myPos, enemyPos, MyTeam, EnemyTeam, physiceTrigger, waveText, leftTimeText, coinText, stoneText,
              coinsAnimation, stoneAnimation);
  BIND_FIELDS(topBar, pausePanel, guanqiaPanle, guanqiaText, jieshuPanle, chestPanle, buffBtn, buffIcon, buffInfo,
              buffTime);
  BIND_HANDLERS(OnClickPauseBtn, OnClickCoutineBtn, OnClickExitBtn, OnClickBuffBtn);
}

void DefenceManager::OnFirstRun() {
  Audio::PlayMusic("music");
  Audio::Play("GameStart");
  GameData::Instance().InitGameData();
  // The flag is shared and GameLose leaves it true, so without this OnFrame would return at once
  // in the next run.
  DataManage::Instance().isGameOver = false;
  Time::SetTargetFrameRate(kFrameRate);
  SkillSystem::Instance().Reset();
  SkillSystem::Instance().InitSkill();
  SetDesignContentScale();
  InitData();
  InitStage();
  InitMyTeam();
  physiceTrigger->InitTrigger(MyTeam->GetNode().Tag());
  InitGameSkill();
}

void DefenceManager::OnFrame() {
  if (DataManage::Instance().isGameOver) return;
  UpdateLeftTime();
  UpdateTeams();
}

void DefenceManager::OnLateFrame() {
  if (!DataManage::Instance().isGameOver) LateUpdateTeams();
}

void DefenceManager::SetDesignContentScale() {
  const Vec2 screen = GetDevice().screenSize, design = Canvas::kDesignSize;
  // Compares the two aspect ratios without dividing. It holds when the screen is narrower for its
  // height than the design, and the top bar then moves down.
  if (screen.x * design.y < screen.y * design.x) {
    topBar->SetLocalPosition(topBar->LocalPosition() - kUp * kTallScreenDrop);
  }
  DesignResolution().Apply();
}

void DefenceManager::InitData() {
  GameData::Instance().boxWidth = kArenaWidth;
  After(kFogDelay, [] {
    GameView::Instance->fogOfWarUnit->clearSize = Vec2(kYardWidth);
    GameView::Instance->fogOfWarUnit->SetActive(true);
  });
  RefreshGoldNum();
  RefreshStoneNum();
  for (const CharacterProfession kind : AllFollowers()) {
    const int needed = DataSoldiersConfig::Row(ValueOf(kind)).Int(SoldiersConfigType::UnLockLevel);
    // A kind unlocked exactly at the player's level is included.
    if (needed <= UserData::GetLevel()) soldierList.push_back(kind);
  }
  jieshuPanle->SetActive(false);
  chestPanle->SetLocalScale(0);
}

// Sets up the stage in run.levelId, so callers advance that number first. The clock, texts and
// wave routine start afresh here.
void DefenceManager::InitStage() {
  const auto stage = DataDefenceStage::Row(run.levelId);
  isShowTips = true;
  maxWaveNum = NumberHelper::ToInteger(stage[DefenceStageType::TotalWave]);
  leftTime = NumberHelper::ToFloat(stage[DefenceStageType::TotalTime]) + addLeftTime;
  ShowStageAndTime();
  guanqiaText->SetText(Str("关卡", run.levelId));
  waves = StartRoutine(CreateWeave());
  guanqiaPanle->SetActive(true);
  CustomAnimation::PlayScale5(guanqiaPanle);
  After(kStageBannerSeconds, [this] {
    guanqiaPanle->SetActive(false);
    // Until the banner goes, UpdateLeftTime does not count the stage's time down after a change of
    // stage.
    waitNextLevel = false;
  });
  InitBuffBtn();
}

void DefenceManager::InitGameSkill() {
  const List<Ref<Node>>& buttons = GameView::Instance->skillObj;
  for (const Ref<Node>& button : buttons) button->SetActive(false);
  const CharacterProfession hero = UserData::GetSelectHero();
  for (int used = 0; const auto& row : DataHeroSkill::Rows()) {
    if (row.Int(HeroSkillType::CharacterID) != ValueOf(hero) || SkillTypeOf(row) != SkillType::Attack) continue;
    if (row.Int(HeroSkillType::UnlockStage) > saved::HeroStage(hero).Get()) continue;
    // The index moves on for accepted rows alone, so the unlocked attack skills fill the buttons
    // from the first without gaps.
    const Ref<Node>& button = buttons[used++];
    button->SetActive(true);
    button->Get<SkillBtn>()->InitSkill(row.Int(HeroSkillType::SkillID));
  }
}

void DefenceManager::UpdateLeftTime() {
  delayTime += Time::Delta();
  if (delayTime < 1) return;
  // Subtracting keeps the remainder, so the clock does not drift: 1.03 leaves 0.03 for the next
  // second.
  delayTime -= 1;
  // This comes before the wait check, so units outside the border are still hurt between stages.
  SkillUpdate();
  if (waitNextLevel) return;
  leftTime = std::max(leftTime - 1, 0.0F);
  if (leftTime == 0) {
    // The number moves on before the test: 9 of 10 becomes 10 and opens that stage, while 10
    // becomes 11 and ends the run.
    if (++run.levelId <= run.maxLevel) return LeaveStage();
    PlayEndAni(false);
  }
  ShowStageAndTime();
  RefreshBuffTime();
  if (leftTime > kUrgentSeconds) return;
  leftTimeText->SetColor({1, 0, 0, 1});
  CustomAnimation::PlayScale3(leftTimeText);
}

void DefenceManager::ShowStageAndTime() {
  // The level number may already be one past the last when the run ends, so it is capped for
  // display.
  waveText->SetText(Format("第{0}/{1}关", std::min(run.levelId, run.maxLevel), run.maxLevel));
  leftTimeText->SetText(Str("本关剩余时间：", leftTime));
  leftTimeText->SetColor({1, 1, 1, 1});
}

void DefenceManager::SkillUpdate() {
  Units& outside = physiceTrigger->myTeamList;
  // Empty references and units that no longer carry the player's team tag are dropped before
  // damage is dealt.
  std::erase_if(outside,
                [this](const Ref<Character>& unit) { return !unit || unit->Tag() != MyTeam->GetNode().Tag(); });
  // Walks a snapshot because RemoveTriggerDamage edits this list, and a hit may lead to a unit's
  // removal.
  for (const Ref<Character>& unit : outside.Snapshot()) {
    unit->isOutBorder = true;
    unit->Hit(unit->maxLife * kBorderDamageShare, nullptr, nullptr);
  }
}

void DefenceManager::RemoveTriggerDamage(const Ref<Character>& character) {
  physiceTrigger->myTeamList.Remove(character);
  physiceTrigger->attackList.Remove(character);
}

void DefenceManager::LeaveStage() {
  waitNextLevel = true;
  // The old wave routine has to stop before InitStage starts another, or both would run at once.
  waves.Stop();
  waveNum = 1;
  leftTimeText->SetText("");
  ClearAllTeam();
  // After a cleared stage there is nobody left to flee, so the next one starts without the message
  // or the pause.
  if (!isShowTips) return InitStage();
  UIManager::OpenTip("敌人逃跑了");
  After(kEscapeSeconds, [this] {
    // The player may have left during the delay, and a new stage must not start after the end.
    if (phase == Phase::Playing) InitStage();
  });
}

// A stage is cleared when its wave number has passed the last wave and the player's team is the
// one remaining.
void DefenceManager::GameWin() {
  const Teams& teams = GameData::Instance().allTeam;
  if (phase != Phase::Playing || waveNum <= maxWaveNum || teams.Count() != 1 || !teams.front()->IsPlayer()) return;
  isShowTips = false;
  // This does not change stage itself: the next one-second tick finds no time left, raises the
  // level number and calls LeaveStage.
  leftTime = 0;
  if (run.levelId < run.maxLevel) return;
  // The last stage is counted here, since the game-over flag set by PlayEndAni stops the clock
  // that would have counted it.
  ++run.levelId;
  PlayEndAni(true);
}

void DefenceManager::PlayEndAni(bool isWin) {
  // Both the clock and GameWin can end the run; the first call wins and fixes the result.
  if (phase != Phase::Playing) return;
  phase = Phase::Ending;
  DataManage::Instance().isGameOver = true;
  CloseIfOpen<DefenceBuffWindow>();
  jieshuPanle->SetActive(true);
  After(kEndBannerSeconds, [this, isWin] { GameLose(isWin); });
}

void DefenceManager::GameLose(bool isWin) {
  // Handles a win as well as a loss, once per run. If the player exits during the end banner, the
  // delayed call from PlayEndAni finds the phase Ended and does nothing.
  if (std::exchange(phase, Phase::Ended) == Phase::Ended) return;
  DataManage::Instance().isGameOver = true;
  jieshuPanle->SetActive(false);
  coinsAnimation->PlayComplete();
  for (const Ref<CoinsAnimation>& stones : stoneAnimation) stones->PlayComplete();
  // Repeated here because the exit button arrives without passing through PlayEndAni.
  CloseIfOpen<DefenceBuffWindow>();
  UIManager::OpenOrGet<DefenceEndWindow>()->InitView(run, isWin);
}

void DefenceManager::SetPaused(bool isPaused) {
  Time::SetScale(isPaused ? 0 : 1);
  pausePanel->SetActive(isPaused);
}

void DefenceManager::OnClickExitBtn() {
  // Restores the time scale first, or the end window would open with game time still at 0.
  SetPaused(false);
  GameLose(false);
}

}  // namespace game
