/*
 * Runs the merge event's window: tiered tasks on a tab for each day, a page of daily gifts, and a
 * score track with milestones. Tasks and the free gift add points through AddScoreOf, and the
 * track pays out on the total. Progress and claims live in NewbieActivityManager and in saved
 * values, so cells keep indices and a link to the window rather than copies of that state. After a
 * claim a cell calls back into the window: RefreshDay redraws the tasks and goes on to
 * RefreshGift, which ends in RefreshProgress.
 */
#include "game/activities/merge/ActivityMergeWindow.h"

#include <numeric>

#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/activities/tasks/ScoreTrack.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/rewards/GrantTitle.h"
#include "game/player/rewards/RewardItem.h"
#include "game/player/rewards/TableRewards.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/gifts/GiftClaims.h"
#include "game/shop/gifts/MergeOptionalWindow.h"
#include "game/shop/page/Shop.h"

namespace game {
namespace {

using Column = ActivityMergeType;

constexpr int kMilestones = 4;
constexpr int kGifts = 6;
/// What the last milestone pays.
constexpr TitleKey kTitle = TitleKey::A6;

// One string holds the claims of the whole track; TrackState reads it, and ClaimedWith gives the
// next value to save.
const saved::String kClaimedMilestones{NewbieActivityManager::kRecord, "MergeScoreState"};

NewbieActivityManager& Merge() { return NewbieActivityManager::Instance(); }

// Steps through a run of enum keys by number, so the keys of a run must have consecutive values.
// From A1, index 2 gives the key two values further on.
template <class Key>
Key Nth(Key first, int index) {
  return static_cast<Key>(ValueOf(first) + index);
}

ActivityMergeKey TaskOf(int day) { return Nth(ActivityMergeKey::A1, day); }

List<int> TargetsOf(int day) { return DataActivityMerge::Row(TaskOf(day)).Ints(Column::TargetNum); }

// `tier` must be a valid index into the day's targets. One progress value serves all tiers of a
// task, so a single advance can make several of them claimable.
ClaimState TierState(int day, int tier) {
  return ClaimStateOf(Merge().GetMergeProgress(TaskOf(day)) >= TargetsOf(day)[tier],
                      Merge().IsMergeTierClaimed(TaskOf(day), tier));
}

void AddScoreOf(ActivityMergeKey key) {
  Merge().AddMergeActivityScore(NumberHelper::ToInteger(DataActivityMerge::Row(key)[Column::Score]));
}

// Builds the track afresh from the score, the saved claims and the four rows that start at B1. The
// row keys become the milestone keys, which lets GetScoreReward recognise B4.
TrackState MergeTrack() {
  TrackState track{.score = Merge().GetMergeActivityScore(), .claimed = kClaimedMilestones.Get()};
  for (int index = 0; index < kMilestones; ++index) {
    const auto row = DataActivityMerge::Row(Nth(ActivityMergeKey::B1, index));
    track.milestones.push_back({row.Key(), row.Int(Column::TargetNum), RewardOfRow(row)});
  }
  return track;
}

RewardStruct DiamondsOf(ShopItemKey product) {
  return RewardStruct::Diamonds(NumberHelper::ToInteger(DataShopItem::Row(product)[ShopItemType::GemNum]));
}

}  // namespace

REGISTER_WINDOW(ActivityMergeWindow);
REGISTER_COMPONENT(ActivityMergeItem);
REGISTER_COMPONENT(ActivityMergeGift);

void ActivityMergeWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(content, taskItem, giftContent, giftItem, track, lockImg, red, scollView, selectImg, giftRed);
  BIND_HANDLERS(OnClickBottomBtn, RefreshDay, GetScoreReward, OnClickLockedDay);
}

void ActivityMergeWindow::OnOpen() {
  const int openDay = Merge().GetMergeActivityOpenDay();
  // With openDay 2, tabs 0 and 1 lose their lock and the tabs from 2 on keep it.
  for (int day = 0; day < lockImg.Count(); ++day) lockImg[day]->SetActive(day >= openDay);
  RefreshDay(curIndex);
  OnClickBottomBtn(0);
}

void ActivityMergeWindow::OnClose() { LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::Merge, false); }

void ActivityMergeWindow::OnClickBottomBtn(int index) {
  ShowOnly(scollView, index);
  ShowOnly(selectImg, index);
}

void ActivityMergeWindow::RefreshDay(int day) {
  curIndex = day;
  List<int> tiers(TargetsOf(day).size());
  std::iota(tiers.begin(), tiers.end(), 0);
  // Groups the tiers by the order of the ClaimState values; the stable sort keeps lower tiers
  // first within a group. A cell's place then no longer tells its tier, so each cell is given
  // tiers[index] to claim by.
  std::ranges::stable_sort(tiers, {}, [day](int tier) { return TierState(day, tier); });
  FillCells<ActivityMergeItem>(content, taskItem, tiers.Count(),
                               [&](ActivityMergeItem& item, int index) { item.InitItem(day, tiers[index], this); });
  ScrollToTop(content);
  const List<bool> isClaimable = Merge().GetMergeActivityRed();
  for (int task = 0; task < red.Count(); ++task) red[task]->SetActive(isClaimable[task]);
  // The gifts are redrawn with the tasks because the free one depends on the tab shown.
  RefreshGift();
}

void ActivityMergeWindow::RefreshProgress() { track->Show(MergeTrack()); }

void ActivityMergeWindow::RefreshGift() {
  FillCells<ActivityMergeGift>(giftContent, giftItem, kGifts,
                               [this](ActivityMergeGift& gift, int index) { gift.InitItem(index, curIndex, this); });
  RefreshProgress();
  giftRed->SetActive(!IsBoughtToday(ShopItemKey::BuyMergeGift1));
}

// Pays the next claimable milestone, one for each call, and does nothing when there is none. The
// same snapshot picks the milestone and yields the new claim string, so the two agree.
void ActivityMergeWindow::GetScoreReward() {
  const TrackState state = MergeTrack();
  const auto milestone = state.NextClaimable();
  if (!milestone) return;
  // B4 is the fourth key from B1 and so ends the track. It grants the title in place of a reward
  // from its row.
  if (milestone->key == NameOf(ActivityMergeKey::B4)) {
    GrantTitle(NameOf(kTitle));
  } else {
    UserData::AddReward(milestone->reward, OutputWay::MergeActivity);
  }
  kClaimedMilestones.Set(state.ClaimedWith(*milestone));
  RefreshProgress();
}

void ActivityMergeWindow::OnClickLockedDay(int day) { UIManager::OpenTip(Format("合服第{0}天开启", day)); }

void ActivityMergeItem::Bind(Binder& bind) {
  ClaimRow::Bind(bind);
  BIND_FIELDS(reward, scoreText);
}

void ActivityMergeItem::InitItem(int day, int id, const Ref<ActivityMergeWindow>& parent) {
  m_day = day;
  m_id = id;
  m_parent = parent;
  const auto row = DataActivityMerge::Row(TaskOf(day));
  const int target = TargetsOf(day)[id];
  titleText->SetText(Format(row[Column::Title], target));
  SetProgress(Merge().GetMergeProgress(TaskOf(day)), target);
  SetState(TierState(day, id));
  scoreText->SetText("x" + row[Column::Score]);
  reward->InitReward(RewardOfRow(row));
}

// Closes the window first, then follows the task's JumpId. Both "0" and "2" lead to the shop page,
// and "2" goes on to the ad shop if a Shop exists by then. A value outside "0" to "3" just closes
// the window.
void ActivityMergeItem::OnClickGoBtn() {
  m_parent->OnClickClose();
  const std::string& jump = DataActivityMerge::Row(TaskOf(m_day))[Column::JumpId];
  if (jump == "0" || jump == "2") LevelScene::Instance->ChangePage(LevelScene::kShopPage, false);
  if (jump == "1") LevelScene::Instance->ChangePage(LevelScene::kActivityPage, false);
  if (jump == "2" && Shop::Instance) Shop::Instance->OnClickAdShop();
  if (jump == "3") UIManager::OpenUIWindow("ArenaWindow");
}

void ActivityMergeItem::OnClickGetBtn() {
  // The state is worked out again at the tap, so a tier that is already claimed or short of its
  // target pays nothing. Reward and points come from the task's row, so the tiers of one task all
  // pay the same.
  if (const ActivityMergeKey task = TaskOf(m_day); TierState(m_day, m_id) == ClaimState::Claimable) {
    UserData::AddReward(RewardOfRow(DataActivityMerge::Row(task)), OutputWay::MergeActivity);
    Merge().SetMergeTierClaimed(task, m_id);
    AddScoreOf(task);
  }
  // Runs even when nothing was paid, which brings an outdated cell up to date.
  m_parent->RefreshDay(m_day);
}

void ActivityMergeGift::Bind(Binder& bind) {
  BIND_FIELDS(title, reward, scoreText, heroNum, heroObj, freeHint, getBtn, buyBtn, endBtn, endBtnText, buyBtnText);
  BIND_HANDLERS(OnClickGetBtn, OnClickBuyBtn);
}

void ActivityMergeGift::InitItem(int i, int day, const Ref<ActivityMergeWindow>& parent) {
  m_index = i;
  m_parent = parent;
  const auto row = DataActivityMerge::Row(Nth(ActivityMergeKey::G1, i));
  // Gift i pairs the i-th key from G1 with the i-th product from BuyMergeGift1, so both runs must
  // keep the same order.
  const ShopItemKey product = Nth(ShopItemKey::BuyMergeGift1, i);
  const bool isPaid = i > 0, isTaken = IsBoughtToday(product);
  // Open days count from 1 and tabs from 0: on open day 2 the free gift is offered on tab 1 alone.
  // Paid gifts ignore the tab.
  const bool isOffered = !isTaken && (isPaid || Merge().GetMergeActivityOpenDay() == day + 1);
  title->SetText(row[Column::Title]);
  scoreText->SetText("x" + row[Column::Score]);
  reward->InitReward(DiamondsOf(product));
  heroObj->SetActive(isPaid);
  heroNum->SetText("x" + DataShopItem::Row(product)[ShopItemType::ExtraNum]);
  buyBtnText->SetText("￥" + DataShopItem::Row(product)[ShopItemType::Price]);
  endBtnText->SetText(isPaid ? "已购买" : "已领取");
  // Can show for the free gift alone, since an untaken paid gift is always offered. Of the three
  // buttons below exactly one is active.
  freeHint->SetActive(!isTaken && !isOffered);
  getBtn->SetActive(isOffered && !isPaid);
  buyBtn->SetActive(isOffered && isPaid);
  endBtn->SetActive(!isOffered);
}

void ActivityMergeGift::OnClickGetBtn() {
  // Index 0 is the one free gift, so its product is fixed here. A gift already taken today pays
  // nothing and is just redrawn.
  if (constexpr ShopItemKey kFree = ShopItemKey::BuyMergeGift1; !IsBoughtToday(kFree)) {
    saved::LastBuyDay(kFree).Set(UserData::GetDay());
    UserData::AddReward(DiamondsOf(kFree), OutputWay::MergeActivity);
    AddScoreOf(ActivityMergeKey::G1);
  }
  m_parent->RefreshGift();
}

void ActivityMergeGift::OnClickBuyBtn() { UIManager::OpenOrGet<MergeOptionalWindow>()->InitView(m_index); }

}  // namespace game
