/*
 * Runs the god-hero wheel, from taking the diamonds to showing the results. Spin charges, draws
 * and grants everything first; the routine Run then only replays the slots in rewardIndex with the
 * moving pointer. While isPlaying is set, further spins, closing and the top bar are blocked,
 * because the routine and the delayed result window still read this window's state. Slots count
 * from 0 around the ring, and the table's keys count from 1.
 */
#include "game/shop/draws/GodHeroLotteryWindow.h"

#include "engine/ui/Toggle.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/widgets/TopBar.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/ShopBuyGemWindow.h"
#include "game/tables/DrawTables.h"

namespace game {
namespace {

using Column = GodHeroLotteryType;

constexpr int kSlots = 24, kBatch = 10;
// A batch of ten costs 2888 instead of 10 * 300 = 3000.
constexpr int kPriceOne = 300, kPriceTen = 2888;
/// The slot that a spin must contain, by the number of spins before it.
const std::map<int, int> kScriptedSlots = {{0, 5}, {2, 17}};

// Two full laps, which the pointer runs before it may stop at the first result.
constexpr int kLeadInSteps = 2 * kSlots;
constexpr float kStepSeconds = 0.01F, kBlinkSeconds = 0.1F, kResultDelay = 1;
constexpr int kBlinks = 6;
const Color kPointerColor = Color::Bytes(255, 250, 255);

RewardStruct RewardAt(int slot) {
  const auto row = DataGodHeroLottery::Row(slot + 1);
  return {row[Column::RewardId], row[Column::RewardNum], row[Column::RewardType]};
}

/// Clockwise from the upper left corner.
Vec3 PlaceOf(int slot) {
  constexpr float kAcross = 116, kDown = 114;
  const auto stepsIn = [slot](int first, int last) {
    return static_cast<float>(std::clamp(slot, first, last) - first);
  };
  // Five steps right, seven down, five left and six up cover the 24 slots; a seventh step up would
  // be slot 0 again. Each clamped count stops growing once its side is done. Slot 14 is 5 - 2 = 3
  // steps across and 7 down: x = -290 + 348 = 58, y = 430 - 798 = -368.
  return {-290 + kAcross * (stepsIn(0, 5) - stepsIn(12, 17)), 430 - kDown * (stepsIn(5, 12) - stepsIn(17, 23)), 0};
}

}  // namespace

REGISTER_COMPONENT(GodHeroLotteryItem);
REGISTER_WINDOW(GodLotteryRewardWindow);
REGISTER_WINDOW(GodHeroLotteryWindow);

std::string GodCountdownText(int seconds) {
  // Whole hours only: 223200 seconds are 2 days and 50400 seconds, thus 14 hours. Less than an
  // hour shows as 0 days and 0 hours.
  return Format("倒计时：{0}天{1}小时", seconds / DateTime::kSecondsPerDay, seconds % DateTime::kSecondsPerDay / 3600);
}

void GodHeroLotteryItem::Bind(Binder& bind) { BIND_FIELDS(reward, godfx); }

void GodHeroLotteryItem::InitItem(int index) {
  reward->InitReward(RewardAt(index));
  godfx->SetActive(NumberHelper::ToInteger(DataGodHeroLottery::Row(index + 1)[Column::IsGod]) == 1);
}

void GodLotteryRewardWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(itemOne, tenObj, itemTen);
}

void GodLotteryRewardWindow::InitItemOne(int index) {
  tenObj->SetActive(false);
  itemOne->SetActive(true);
  itemOne->InitItem(index);
}

void GodLotteryRewardWindow::InitItemTen(const List<int>& indices) {
  tenObj->SetActive(true);
  itemOne->SetActive(false);
  // itemTen needs at least as many cells in the layout as there are indices.
  for (int k = 0; k < indices.Count(); ++k) itemTen[k]->InitItem(indices[k]);
}

void GodHeroLotteryWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(pointer, skipAni, topBar, itemObj, turntable, rewardPanel, leftTime, rewardItem);
  BIND_HANDLERS(OnClickOne, OnClickTen);
}

void GodHeroLotteryWindow::OnOpen() {
  FillCells<GodHeroLotteryItem>(turntable, itemObj, kSlots, [](GodHeroLotteryItem& item, int slot) {
    item.GetNode().SetLocalPosition(PlaceOf(slot));
    item.InitItem(slot);
  });
  PointAt(curIndex);
  rewardPanel->SetActive(false);
  SetPlaying(false);
  RefreshLeftTime();
}

void GodHeroLotteryWindow::RefreshLeftTime() {
  const Saved<std::int64_t>& end = NewbieActivityManager::Instance().GodLotteryOpenTime;
  const int left = UserData::SecondsUntil(end.Get());
  leftTime->SetText(left > 0 ? GodCountdownText(left) : "");
  if (left > 0) return;
  // Once the time is up, the saved end is cleared and the lobby's button for the wheel is
  // refreshed.
  end.Set(0);
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::GodLottery, true);
}

void GodHeroLotteryWindow::SetPlaying(bool playing) {
  isPlaying = playing;
  topBar->enableClick = !playing;
  topBar->RefreshTopBar();
}

void GodHeroLotteryWindow::OnClickClose() {
  if (!isPlaying) UIWindowBase::OnClickClose();
}

void GodHeroLotteryWindow::OnClickOne() { Spin(1, kPriceOne, ConsumeWay::GodHeroOne, OutputWay::GodHeroOne); }
void GodHeroLotteryWindow::OnClickTen() { Spin(kBatch, kPriceTen, ConsumeWay::GodHeroTen, OutputWay::GodHeroTen); }

void GodHeroLotteryWindow::Spin(int count, int price, ConsumeWay cost, OutputWay gain) {
  if (isPlaying) return;
  if (!CheckDiamonds(price)) return UIManager::OpenOrGet<ShopBuyGemWindow>()->InitUI(price);
  UserData::DelDiamond(price, cost);
  SetPlaying(true);
  rewardPanel->SetActive(false);
  GetRandomIndex(count, gain);
  // Sorted after granting, for the pointer's sake: it can reach rising slots on one lap. For 3, 9,
  // 9 it takes 6 steps from the first to the second, and 24 more for the repeat.
  std::ranges::sort(rewardIndex);
  StartRoutine(Run(skipAni->IsOn()));
}

void GodHeroLotteryWindow::GetRandomIndex(int count, OutputWay way) {
  List<int> weights;
  for (const auto& row : DataGodHeroLottery::Rows()) weights.push_back(NumberHelper::ToInteger(row[Column::Weight]));
  // Empties the previous results first. In the loop, a negative answer from DrawWeighted is turned
  // into slot 0, so each entry is a usable slot.
  rewardIndex.clear();
  while (rewardIndex.Count() < count) rewardIndex.push_back(std::max(DrawWeighted(weights), 0));
  // Must run before the grants, since it may replace a drawn slot, and the player has to receive
  // what the wheel will show.
  SpecialLogic();
  for (const int slot : rewardIndex) UserData::AddReward(RewardAt(slot), way, false);
}

void GodHeroLotteryWindow::SpecialLogic() {
  const Saved<int>& spins = NewbieActivityManager::Instance().GodLotteryCount;
  const auto scripted = kScriptedSlots.find(spins.Get());
  if (scripted != kScriptedSlots.end() && !rewardIndex.Contains(scripted->second)) {
    // Overwrites one random result, so the batch keeps its size; a single spin has only index 0 to
    // replace.
    rewardIndex[Random::Int(0, rewardIndex.Count())] = scripted->second;
  }
  // A batch of ten counts as one spin. The scripted slots therefore belong to the first and third
  // press, whichever button was used.
  spins.Add(1);
}

Routine GodHeroLotteryWindow::Run(bool isQuick) {
  for (const Ref<GodHeroLotteryItem>& cell : rewardItem) cell->SetActive(false);
  int rollCount = 0;
  for (int showIndex = 0; showIndex < rewardIndex.Count(); ++showIndex) {
    // After a stop it always steps on, so a repeated result takes a whole lap.
    for (bool hasArrived = isQuick; !hasArrived;) {
      curIndex = (curIndex + 1) % kSlots;
      PointAt(curIndex);
      // The counter is raised on every step and runs on across the results, so the lead-in delays
      // only the first. Starting from slot 0 with result 5, step 48 is back at slot 0 and step 53
      // stops.
      hasArrived = ++rollCount >= kLeadInSteps && curIndex == rewardIndex[showIndex];
      co_await Seconds(kStepSeconds);
    }
    PointAt(rewardIndex[showIndex]);
    // An even number of fades ends with the pointer visible again, after 6 * 0.1 = 0.6 seconds.
    // Skipping the animation leaves out the steps but not this blink.
    tween::Fade(pointer, 0, kBlinkSeconds).SetLoops(kBlinks, Loop::Yoyo);
    co_await Seconds(kBlinkSeconds * kBlinks);
    ShowRewardView(showIndex);
  }
}

void GodHeroLotteryWindow::PointAt(int slot) {
  // Ends a running blink first, which could otherwise go on changing the colour set next.
  tween::Kill(pointer);
  pointer->SetColor(kPointerColor);
  pointer->GetNode().SetLocalPosition(PlaceOf(slot));
}

void GodHeroLotteryWindow::ShowRewardView(int i) {
  if (rewardIndex.Count() == 1) {
    SetPlaying(false);
    return UIManager::OpenOrGet<GodLotteryRewardWindow>()->InitItemOne(rewardIndex.front());
  }
  rewardPanel->SetActive(true);
  rewardItem[i]->InitItem(rewardIndex[i]);
  rewardItem[i]->SetActive(true);
  if (i + 1 < rewardIndex.Count()) return;
  // isPlaying stays set during the delay, so no new spin can replace rewardIndex before the
  // callback reads it.
  After(kResultDelay, [this] {
    SetPlaying(false);
    UIManager::OpenOrGet<GodLotteryRewardWindow>()->InitItemTen(rewardIndex);
  });
}

}  // namespace game
