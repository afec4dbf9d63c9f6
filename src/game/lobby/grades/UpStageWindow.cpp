/*
 * Shows the reward for one level and pays it out. The caller must run InitStageWindow first: it
 * stores the level, which the claim uses later to build the same GradeReward again. A claim comes
 * either straight from the button or through VideoCallBack, which passes 2 as the multiplier.
 */
#include "game/lobby/grades/UpStageWindow.h"

#include "engine/audio/Audio.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelSceneBtn.h"
#include "game/lobby/grades/GradeReward.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/ads/ADManager.h"

namespace game {
namespace {

constexpr float kButtonOffset = 145;

}  // namespace

REGISTER_WINDOW(UpStageWindow);

void UpStageWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(levelIcon, funIcon, levelText, levelName, funInfo, rewardItem1, rewardItem2, funObj, reward, video);
  BIND_HANDLERS(OnClickReward, OnClickVideoReward);
}

void UpStageWindow::InitStageWindow(int level) {
  // The static pointer is set here, so it means the window that was last given a level.
  Instance = this;
  m_level = level;
  const auto row = DataConfigLevelG::Row(level);
  levelText->SetText(row[ConfigLevelGType::RealLevel]);
  levelName->SetText(row[ConfigLevelGType::Rank]);
  levelIcon->SetSprite(Ladder::BigEmblem(level));

  const GradeReward grade(level);
  rewardItem1->InitReward(RewardStruct::Diamonds(grade.diamonds));
  rewardItem2->SetActive(grade.prize.has_value());
  if (grade.prize) rewardItem2->InitReward(*grade.prize);
  funObj->SetActive(grade.ShowsFunction());
  if (grade.ShowsFunction()) {
    funIcon->SetSprite(grade.functionIcon);
    funInfo->SetText(grade.functionName);
  }

  // The height comes from the layout and only x changes. With diamonds alone the two buttons stand
  // at -145 and 145; otherwise the video button is hidden and the claim button sits at 0.
  const float y = reward->LocalPosition().y;
  video->SetActive(grade.IsDiamondsOnly());
  reward->SetLocalPosition({grade.IsDiamondsOnly() ? -kButtonOffset : 0, y, 0});
  video->SetLocalPosition({kButtonOffset, y, 0});
}

void UpStageWindow::OnClickReward(int doubleNum) {
  Audio::Play("OpenBox");
  GradeReward::MarkClaimed(m_level);
  OnClickClose();
  const GradeReward grade(m_level);
  // Only the diamonds are multiplied: 20 with a `doubleNum` of 2 credits 40, while the prize is
  // granted once.
  RewardManager::CreditDiamonds(grade.diamonds * doubleNum, OutputWay::UpStageReward);
  grade.GrantPrize();
  if (LevelSceneBtn::Instance) LevelSceneBtn::Instance->InitLevelRewardBtn();
}

void UpStageWindow::OnClickVideoReward() {
  Audio::Play("OpenBox");
  ADManager::Instance().ShowRewardVideoAD(ADType::UnLockStage);
}

}  // namespace game
