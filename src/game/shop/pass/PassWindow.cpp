/*
 * Shows a pass as a column of level rows with an extra cell at the end, and lets the player claim,
 * buy levels and see the offer. PassWindow builds its season on first use, and the rows read it
 * through their parent, so they keep no copy of the claims. Opening runs RefreshProgress, which
 * draws the level, fills the rows and ends in refreshItem, which lights the first claimable row. A
 * claim marks the level, redraws its row and reports back to the window. Subclasses supply the
 * season, the price handling and the extra cell's payout.
 */
#include "game/shop/pass/PassWindow.h"

#include "engine/ui/ClipPlayer.h"
#include "engine/ui/ScrollView.h"
#include "game/player/rewards/RewardWindow.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"

namespace game {
namespace {

constexpr float kUnlockSeconds = 1;
constexpr float kScrollSeconds = 1;

}  // namespace

REGISTER_COMPONENT(PassOffer);

void PassRow::Bind(Binder& bind) {
  BIND_FIELDS(levelText, rewardBtn, rewardUpBtn, rewardTip, rewardUpTip, rewardUpUnlockTip, lockAni, levelBg, balckimg,
              balckimg1, rewardItem1, rewardItem2, zhuhoulingBg, effectObj);
  BIND_PROPERTIES(zhuhoulingSprites);
  BIND_HANDLERS(onClickFreeRewardBtn, onClickUpRewardBtn, onClickFreeBtn, onClickUpBtn);
}

void PassRow::InitItem(int level, const Ref<PassWindow>& parent) {
  m_level = level;
  m_parent = parent;
  levelText->SetText(Str(level));
  // Levels count from 1 and the reward lists from 0.
  rewardItem1->InitReward(parent->Season().paid.rewards[level - 1]);
  rewardItem2->InitReward(parent->Season().free.rewards[level - 1]);
  lockAni->SetActive(false);
  ShowState();
}

// Derives the whole look of the row from the season, so it can be called again after a claim or a
// purchase. It also puts out the highlight; refreshItem has to light the right row afterwards.
void PassRow::ShowState() {
  const PassSeason& season = m_parent->Season();
  const bool isReached = m_level <= season.Level(), isBought = season.isBought.Get();
  zhuhoulingBg->SetSprite(zhuhoulingSprites[isReached ? 0 : 1]);
  balckimg->SetActive(!isReached);
  balckimg1->SetActive(!isReached);
  rewardUpUnlockTip->SetActive(!isBought);
  rewardBtn->SetActive(season.CanClaimFree(m_level));
  rewardUpBtn->SetActive(season.CanClaimPaid(m_level));
  rewardTip->SetActive(isReached && season.free.IsClaimed(m_level));
  rewardUpTip->SetActive(isReached && isBought && season.paid.IsClaimed(m_level));

  // Must follow the two SetActive calls above, as it reads the buttons' new state.
  m_canReward = rewardBtn->IsActive() || rewardUpBtn->IsActive();
  levelBg->SetActive(false);
  if (m_effect) m_effect->SetActive(false);
}

void PassRow::activeEffect() {
  if (!m_canReward) return;
  // The effect is created the first time the row is lit and then reused.
  if (!m_effect) m_effect = effectObj.Instantiate(GetNode());
  m_effect->SetActive(true);
  levelBg->SetActive(true);
}

// Expects a pass that is already bought. The claim button that ShowState has just shown is hidden
// during the animation, and InitRows brings it back when the time is up.
void PassRow::playLockAnimation() {
  rewardUpUnlockTip->SetActive(false);
  lockAni->SetActive(true);
  rewardUpBtn->SetActive(false);
}

// A new month can begin under the open window, which leaves its buttons stale.
void PassRow::onClickFreeRewardBtn() {
  const PassSeason& season = m_parent->Season();
  season.CanClaimFree(m_level) ? Claim(season.free) : m_parent->OnOpen();
}

void PassRow::onClickUpRewardBtn() {
  const PassSeason& season = m_parent->Season();
  season.CanClaimPaid(m_level) ? Claim(season.paid) : m_parent->OnOpen();
}

void PassRow::Claim(const PassTrack& track) {
  const RewardStruct& reward = track.rewards[m_level - 1];
  UIManager::OpenOrGet<RewardWindow>()->InitReward(reward.GetRewardType(), reward.rewardId, reward.rewardNum,
                                                   track.way);
  // The level has to be marked before ShowState, or the row would offer the same reward again and
  // m_canReward would stay true.
  track.MarkClaimed(m_level);
  ShowState();
  // A row with its other reward still open is lit again; otherwise the window moves the highlight
  // on, and a subclass may do more.
  m_canReward ? m_parent->refreshItem(false) : m_parent->OnRowEmptied();
}

void PassRow::onClickFreeBtn() {
  if (m_level > m_parent->Season().Level()) UIManager::OpenTip("对战获取更多积分来解锁这一级奖励");
}

void PassRow::onClickUpBtn() {
  const PassSeason& season = m_parent->Season();
  // Once the pass is bought, only a level not yet reached stands in the way, so the free side's
  // hint fits here too.
  season.isBought.Get() ? onClickFreeBtn() : UIManager::OpenTip(Str("获取", season.name, "解锁更多奖励"));
}

void PassThesaurus::Bind(Binder& bind) {
  BIND_FIELDS(numText, animators);
  BIND_HANDLERS(onClickGetThesaurus);
}

void PassThesaurus::InitItem() {
  // A subclass may return a negative count, for instance from a difference of levels, and the cell
  // then shows x0.
  const int count = std::max(PendingCount(), 0);
  numText->SetText(Str("x", count));
  animators->Play(count > 0 ? "ready" : "idle", count > 0);
}

void PassThesaurus::onClickGetThesaurus() {
  if (const int count = PendingCount(); count > 0) Take(count);
  InitItem();
}

void PassWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(itemObj, itemParent, lineObj, addLevelBtn, thesaurusReward, levelText, levelProgressText, chapterText,
              titleText, timeText, levelProgressImg, scrollrect);
  BIND_HANDLERS(onClickBuyBtn, onClickAddLevelBtn);
}

// Built on first use and then kept. Its score is a function and its flags are saved records, so a
// kept season still follows new points and claims.
const PassSeason& PassWindow::Season() {
  if (!season) season = MakeSeason();
  return *season;
}

void PassWindow::OnOpen() {
  // The unlock's routine can only start on a window that is shown.
  Show();
  RefreshProgress();
  chapterText->SetText("第一季");
  titleText->SetText("群雄逐鹿");
  timeText->SetText(PassSeason::TimeLeftText());
}

void PassWindow::RefreshProgress() {
  ShowLevel();
  FillRows();
  thesaurusReward->InitItem();
  playItemLockAni();
}

void PassWindow::ShowLevel() {
  const int level = Season().Level(), step = Season().pointsPerLevel;
  const bool isRising = level < Season().LevelCount();
  levelText->SetText(Str(level));
  addLevelBtn->SetActive(isRising);
  // Shows the points within the current level. With 15 per level, a score of 40 is level 2 with 10
  // of 15; at the last level the bar is simply full.
  ShowProgress(levelProgressImg, levelProgressText, isRising ? Season().score() - level * step : step, step);
}

void PassWindow::FillRows() {
  while (itemList.Count() < Season().LevelCount()) itemList.push_back(itemObj.Instantiate<PassRow>(itemParent));
  InitRows();
  // New rows are appended to their parent, so the extra cell has to be moved behind them each
  // time.
  thesaurusReward->GetNode().SetAsLastSibling();
  lineObj->SetSiblingIndex(Season().Level());
}

void PassWindow::InitRows() {
  for (int index = 0; index < itemList.Count(); ++index) itemList[index]->InitItem(index + 1, this);
}

void PassWindow::playItemLockAni() {
  // The animation plays once, on the first redraw after the purchase. In other cases the window
  // goes straight to the highlight.
  if (Season().hasPlayedUnlock.Get() || !Season().isBought.Get()) return refreshItem(true);
  for (const Ref<PassRow>& row : itemList) row->playLockAnimation();
  // Set before the wait, so that a redraw within that second does not start the animation again.
  Season().hasPlayedUnlock.Set(true);
  After(kUnlockSeconds, [this] {
    InitRows();
    refreshItem(true);
  });
}

void PassWindow::refreshItem(bool needMovePos) {
  // The rows stand in level order, so the first match is the lowest level with something to claim.
  const auto first = std::ranges::find_if(itemList, [](const Ref<PassRow>& row) { return row->getCanReward(); });
  if (first != itemList.end()) (*first)->activeEffect();
  if (needMovePos) ScrollToLevel(first != itemList.end() ? (*first)->getIndex() : Season().Level());
}

// Needs at least one row, whose height stands for all. Position 1 is the top: with ten rows of 100
// and a last cell of 100, level 3 gives 1 - 200/1100, about 0.82. Level 0 would give more than 1
// and is clamped.
void PassWindow::ScrollToLevel(int level) {
  const float itemHight = itemList.front()->GetNode().Size().y;
  const float totalHight = thesaurusReward->GetNode().Size().y + itemHight * static_cast<float>(itemList.Count());
  const float position = 1 - itemHight * static_cast<float>(level - 1) / totalHight;
  // Stops the previous scroll, so that two tweens do not pull the view at once.
  scrolling.Kill();
  scrolling = tween::Scroll(scrollrect, {0, Clamp01(position)}, kScrollSeconds);
}

void PassWindow::onClickAddLevelBtn() {
  // BuyLevel takes the diamonds without checking them, so the check belongs here.
  if (CheckDiamonds(kLevelPrice)) BuyLevel();
}

void PassOffer::Bind(Binder& bind) { BIND_FIELDS(timeText, rewardParent, buyBtn, endBtn); }

void PassOffer::Show(const PassSeason& season, const std::string& timeLeft) {
  timeText->SetText(timeLeft);
  for (const Ref<RewardItem>& cell : rewardParent->Show(season.Summary())) cell->SetInfoName();
  ShowBought(season.isBought.Get());
}

// Separate from Show, so that a purchase can swap the buttons without building the reward list
// again.
void PassOffer::ShowBought(bool isBought) {
  buyBtn->SetActive(!isBought);
  endBtn->SetActive(isBought);
}

}  // namespace game
