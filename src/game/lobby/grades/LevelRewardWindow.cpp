/*
 * Lists the rewards of all ladder levels, with a title row ahead of every ten levels, and lets the
 * player claim those reached. Opening fills the rows first and scrolls second, because the scroll
 * position depends on the list's full height. Each row draws its own progress, reward and claim
 * state from the player's level and the saved claims. Closing refreshes the lobby's reward button.
 */
#include "game/lobby/grades/LevelRewardWindow.h"

#include "engine/ui/ScrollView.h"
#include "game/lobby/Ladder.h"
#include "game/lobby/LevelSceneBtn.h"
#include "game/lobby/grades/GradeReward.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

constexpr int kLevelsPerTier = 10;
/// A tier's title, and then its levels.
constexpr int kRowsPerTier = kLevelsPerTier + 1;
constexpr float kRowHeight = 240;
constexpr int kFirstScrolledLevel = 4, kRowsBelowPlayer = 2;
constexpr float kTallScreenInset = 60;

}  // namespace

REGISTER_COMPONENT(LevelRewardObj);

void LevelRewardObj::Bind(Binder& bind) {
  BIND_FIELDS(levelPanel, titleObj, nowScoreObj, rewardEnd1, rewardEnd2, getBtn, lockObj, claimedObj, typeIconImg);
  BIND_FIELDS(levelProgreesImg, levelImg, funIcon2, levelText, titleText, nowScoreText, funText);
  BIND_FIELDS(rewardItem1, rewardItem2);
  BIND_HANDLERS(OnClickGetBtn);
}

void LevelRewardObj::InitObj(int level, bool isTitle) {
  m_level = level;
  nowScoreObj->SetActive(false);
  titleObj->SetActive(isTitle);
  levelPanel->SetActive(!isTitle);
  if (isTitle) {
    // The title before level 11 is filled from level 10 on, when progress towards level 11 begins.
    levelProgreesImg->SetFill(UserData::GetLevel() + 1 < level ? 0 : 1);
    titleText->SetText(DataConfigLevelG::Row(level)[ConfigLevelGType::Rank] + "段位奖励");
    return;
  }
  // Numbers restart in each tier: level 20 shows 10, and level 21 shows 1.
  levelText->SetText(Str((level - 1) % kLevelsPerTier + 1));
  levelImg->SetSprite(Ladder::BigEmblem(level));
  ShowProgress();
  ShowReward();
  ShowClaim(GradeReward::IsClaimed(level));
}

void LevelRewardObj::ShowProgress() {
  const int reached = UserData::GetLevel();
  // At level 7, rows up to 7 are full, row 8 shows the stars gained so far, and later rows are
  // empty.
  if (m_level != reached + 1) return levelProgreesImg->SetFill(reached >= m_level ? 1 : 0);
  const float fill = static_cast<float>(UserData::GetNowStar()) / static_cast<float>(UserData::GetStartNum());
  levelProgreesImg->SetFill(fill);
  nowScoreObj->SetActive(true);
  // The marker follows the bar's fill: three stars of five give 0.6 and a height of 33.4.
  nowScoreObj->SetLocalPosition({13, fill * 239 - 110, 0});
  nowScoreText->SetText(Str(UserData::GetScore()));
}

void LevelRewardObj::ShowReward() {
  const GradeReward reward(m_level);
  rewardItem1->InitReward(RewardStruct::Diamonds(reward.diamonds));
  // The second place shows one of three things: a prize, a function's picture, or a plain icon
  // when the level gives only diamonds. A prize wins over a function.
  typeIconImg->SetActive(reward.IsDiamondsOnly());
  rewardItem2->SetActive(reward.prize.has_value());
  if (reward.prize) rewardItem2->InitReward(*reward.prize);
  funIcon2->SetActive(reward.ShowsFunction());
  if (!reward.ShowsFunction()) return;
  funIcon2->SetSprite(reward.functionIcon);
  funText->SetText(reward.functionName);
}

// Exactly one of claimedObj, getBtn and lockObj is active afterwards.
void LevelRewardObj::ShowClaim(bool isClaimed) {
  const bool isReached = UserData::GetLevel() >= m_level;
  rewardEnd1->SetActive(isClaimed);
  rewardEnd2->SetActive(isClaimed);
  claimedObj->SetActive(isClaimed);
  getBtn->SetActive(!isClaimed && isReached);
  lockObj->SetActive(!isClaimed && !isReached);
}

void LevelRewardObj::OnClickGetBtn() {
  ShowClaim(true);
  // The saved list decides, not the button, so a repeated click can't pay again.
  if (GradeReward::IsClaimed(m_level)) return;
  const GradeReward reward(m_level);
  UserData::AddReward(RewardStruct::Diamonds(reward.diamonds), OutputWay::UpStageReward);
  reward.GrantPrize();
  GradeReward::MarkClaimed(m_level);
}

REGISTER_WINDOW(LevelRewardWindow);

void LevelRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(contentTrs, levelRewardParent, levelRewardObj);
}

void LevelRewardWindow::OnOpen() {
  Node& view = contentTrs->GetNode();
  view.SetOffsets(view.OffsetMin(), {view.OffsetMax().x, GameEntry::GetFullWindow() ? -kTallScreenInset : 0});
  FillRows();
  ScrollToPlayer();
}

void LevelRewardWindow::FillRows() {
  const int levels = DataConfigLevelG::RowCount();
  // Rounds up so that a last, incomplete tier still gets its title: 25 levels make 28 rows.
  const int rows = levels + (levels + kLevelsPerTier - 1) / kLevelsPerTier;
  levelRewardParent->SetSize({levelRewardParent->Size().x, kRowHeight * static_cast<float>(rows)});
  FillCells<LevelRewardObj>(levelRewardParent, levelRewardObj, rows, [](LevelRewardObj& row, int index) {
    const int inTier = index % kRowsPerTier;
    row.GetNode().SetAnchoredPosition({0, kRowHeight * static_cast<float>(index)});
    // Row 11 is the title of the second tier and takes level 11, the tier's first. Row 12 is level
    // 11 itself, and row 21 is level 20.
    row.InitObj(index / kRowsPerTier * kLevelsPerTier + std::max(inTier, 1), inTier == 0);
  });
}

void LevelRewardWindow::ScrollToPlayer() {
  const int level = UserData::GetLevel();
  // Titles passed on the way count as rows too. Level 25 sits in row 27, so 25 rows are scrolled
  // away and two remain below it. Under level 4 the list stays at its start.
  const int rowsBelow = level < kFirstScrolledLevel ? 0 : level + level / kLevelsPerTier - kRowsBelowPlayer;
  const float range = levelRewardParent->Size().y - contentTrs->GetNode().Size().y;
  // The scroll position is a share of the distance the list can travel, which is its height less
  // the view's; near the top it is held at 1.
  contentTrs->SetVerticalPosition(Clamp01(kRowHeight * static_cast<float>(rowsBelow) / range));
}

void LevelRewardWindow::OnClose() {
  if (LevelSceneBtn::Instance) LevelSceneBtn::Instance->InitLevelRewardBtn();
}

}  // namespace game
