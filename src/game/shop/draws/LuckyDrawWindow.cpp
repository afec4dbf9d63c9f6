/*
 * Runs a prize wheel in which the outcome is settled before the animation starts. A purchase or
 * free spin ends in StartSpins, which draws the slots, grants the rewards and adds to the saved
 * spin count, and then starts a routine that merely replays the result. Cutting that routine short
 * therefore loses no reward. curRewardId ties the two halves together: drawing moves it on, and
 * the animation and Settle bring the wheel to rest by it. The saved spin count also unlocks the
 * boxes, whose rewards go through LuckyRewardWindow instead.
 */
#include "game/shop/draws/LuckyDrawWindow.h"

#include "engine/ui/Toggle.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/widgets/TopBar.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/draws/LuckyRewardWindow.h"
#include "game/shop/page/ShopBuyGemWindow.h"
#include "game/tables/DrawTables.h"

namespace game {
namespace {

constexpr int kSlots = 12, kBatch = 5;
constexpr int kPriceFive = 300;
constexpr int kFreeSpins = 4;
constexpr int kHeroCooldown = 5;

constexpr float kSlotAngle = 30, kPointerAngle = -15, kLapsAngle = 1440, kDegreesPerSecond = 540;
constexpr float kWobbleAngle = -10, kWobbleSeconds = 0.08F, kCalmSeconds = 0.5F;
constexpr float kFlashSeconds = 0.2F;
constexpr int kFlashes = 4;
constexpr float kBatchPause = 0.5F, kPreviewSeconds = 1.5F;

struct Milestone {
  int spins;
  /// Where it stands on the bar.
  float share;
};
// Shares are not proportional to spins: 10 of 200 spins already fill 0.14 of the bar. setProgress
// interpolates between neighbouring entries, so both columns must keep rising.
const List<Milestone> kMilestones = {{10, 0.14F}, {25, 0.29F}, {50, 0.44F}, {100, 0.69F}, {200, 1}};

const saved::Int kSpecialTime{"ActivityLuckyDraw", "SpecialTime"};

// Table keys count from 1, so tag "A" with index 0 reads row "A1".
RewardStruct RewardAt(const std::string& tag, int index) {
  using enum ActivityLuckyDrawType;
  const auto row = DataActivityLuckyDraw::Row(Str(tag, index + 1));
  return {row[RewardId], row[Num], row[RewardType]};
}

bool CanOpenBox(int box) {
  return !saved::WheelBoxClaimed(box).Get() && saved::WheelDrawTime().Get() >= kMilestones[box].spins;
}

float AngleOf(int slots) { return kSlotAngle * static_cast<float>(slots); }
void SetAngle(AnyNode node, float degrees) { node->SetLocalEuler({0, 0, degrees}); }

}  // namespace

REGISTER_WINDOW(LuckyDrawWindow);

void LuckyDrawWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(curProgress, priceOne, leftCount, slider, select, point, wheelBg, rewardParent, rewardPanel, freeBtn,
              videoBtn, red, rewardObj, topBar, skipAni, boxReward, bottomReward, boxEffect, boxObj, boxOpened);
  BIND_HANDLERS(onClickOneTimeBtn, onClickFiveTimeBtn, OnClickVideoBtn, onClickBox, OnClickBg, onClickCloseBtn);
}

void LuckyDrawWindow::OnOpen() {
  ShowWeek();
  RestWheel(curRewardId);
  select->SetEnabled(false);
  rewardPanel->SetActive(false);
  priceOne->SetText(Str(kPriceOne));
  setProgress();
  OnClickBg();
  ShowFreeSpins();
}

void LuckyDrawWindow::ShowWeek() {
  const int week = saved::WheelWeek().Get();
  TagA = week == 2 ? "C" : week == 3 ? "E" : "A";
  TagB = week == 2 ? "D" : week == 3 ? "F" : "B";
  FillCells<LuckyReward>(rewardParent, rewardObj, kSlots, [this](LuckyReward& slot, int index) {
    // Slot 3 sits at -15 - 90 = -105 degrees. Turning the wheel to AngleOf(3) = 90 adds up to -15,
    // the pointer's resting angle, so the two formulas must change together.
    SetAngle(slot, kPointerAngle - AngleOf(index));
    slot.InitReward(RewardAt(TagA, index));
  });
  for (int box = 0; box < boxReward.Count(); ++box) boxReward[box]->InitBoxReward(RewardAt(TagB, box));
}

void LuckyDrawWindow::ShowFreeSpins() {
  const int left = saved::LeftLuckDrawAdCount().Get();
  leftCount->SetText(Str("今日免费次数：", left, "/", kFreeSpins));
  freeBtn->SetActive(left == kFreeSpins);
  videoBtn->SetActive(left != kFreeSpins);
  red->SetActive(left > 0);
}

// Shows progress within the current stretch, not the total. With 30 spins, next stops at the 50
// milestone, the text reads 5/25 and the fill is 0.29 + 0.15 * 5/25 = 0.32. Spins are capped at
// 200, where the last stretch reads 100/100.
void LuckyDrawWindow::setProgress() {
  const int spins = std::min(saved::WheelDrawTime().Get(), kMilestones.back().spins);
  int next = 0;
  while (next + 1 < kMilestones.Count() && spins >= kMilestones[next].spins) ++next;
  const Milestone from = next > 0 ? kMilestones[next - 1] : Milestone{0, 0}, to = kMilestones[next];
  const int done = spins - from.spins, size = to.spins - from.spins;
  curProgress->SetText(Str(done, "/", size));
  slider->SetFill(std::lerp(from.share, to.share, static_cast<float>(done) / static_cast<float>(size)));
  for (int box = 0; box < boxEffect.Count(); ++box) {
    boxEffect[box]->SetActive(CanOpenBox(box));
    boxOpened[box]->SetActive(saved::WheelBoxClaimed(box).Get());
  }
}

void LuckyDrawWindow::onClickOneTimeBtn() { BuySpins(1, kPriceOne, ConsumeWay::LuckyDrawOne, "LuckDrawOne"); }
void LuckyDrawWindow::onClickFiveTimeBtn() { BuySpins(kBatch, kPriceFive, ConsumeWay::LuckyDrawFive, "LuckDrawFive"); }

void LuckyDrawWindow::BuySpins(int count, int price, ConsumeWay way, const std::string& name) {
  if (isPlaying) return;
  ReportBuyClick(name);
  // The gem window receives just the shortfall: a price of 300 with 120 diamonds held passes 180.
  if (!CheckDiamonds(price)) return UIManager::OpenOrGet<ShopBuyGemWindow>()->InitUI(price - UserData::GetDiamond());
  OnClickBg();
  StartSpins(count);
  UserData::DelDiamond(price, way);
  if (LevelScene::Instance) LevelScene::Instance->RefreshUserDiamond();
  topBar->RefreshTopBar();
  ReportBuyEnd(name);
}

void LuckyDrawWindow::OnClickVideoBtn() {
  if (isPlaying) return;
  const int left = saved::LeftLuckDrawAdCount().Get();
  // The untouched daily allowance gives one spin without a video; the later ones go through the
  // ad.
  if (left == kFreeSpins) return RewardManager::VideoLuckDraw();
  if (left < 1) return UIManager::OpenTip("免费次数不足");
  ADManager::Instance().ShowRewardVideoAD(ADType::ADLuckDraw);
}

void LuckyDrawWindow::PlayVideoLuckDraw() {
  ShowFreeSpins();
  StartSpins(1);
}

// Settle comes first because a free spin can arrive while another is still playing. Rewards, spin
// count and progress are all stored before the IsOpen check, so a closed window still pays out. A
// single spin is reported to the tasks at once, a batch when its show ends or is cut short.
void LuckyDrawWindow::StartSpins(int count) {
  Settle();
  // The week may have turned since the window was opened.
  ShowWeek();
  rewardPanel->SetActive(false);
  const List<Spin> spins = DrawSpins(count);
  for (const Spin& spin : spins) UserData::AddReward(spin.reward, OutputWay::LuckyDraw, !IsOpen());
  saved::WheelDrawTime().Add(count);
  setProgress();
  unreportedSpins = count;
  if (count == 1) ReportSpins();
  // A video can end after the wheel was closed; the toast is then all that shows.
  if (!IsOpen()) return;
  isPlaying = true;
  topBar->enableClick = false;
  play = StartRoutine(count == 1 ? playOneAnim(spins.front()) : playFiveAnim(spins));
}

List<LuckyDrawWindow::Spin> LuckyDrawWindow::DrawSpins(int count) {
  List<Spin> spins;
  bool haveSpecialCard = false;
  while (spins.Count() < count) {
    const int step = getRandomIndex(count == kBatch, haveSpecialCard);
    // Step 1 stays put, so step 4 from slot 10 lands on (4 + 10 - 1) % 12 = 1. The slot must be
    // updated before the next draw, since getRandomIndex measures its step from it.
    curRewardId = (step + curRewardId - 1) % kSlots;
    spins.push_back({step, curRewardId, RewardAt(TagA, curRewardId)});
  }
  return spins;
}

// A hero sets the cooldown to 5, and while it is above zero hero slots are redrawn, which needs a
// reachable slot without a hero. Other spins lower it by one, except those after a hero in the
// same batch of five. A hero on the second spin of a batch thus leaves the cooldown at 5 when the
// batch ends.
int LuckyDrawWindow::getRandomIndex(bool isFive, bool& haveSpecialCard) const {
  const int cooldown = kSpecialTime.Get();
  const auto isHero = [this](int step) {
    return RewardAt(TagA, (step + curRewardId - 1) % kSlots).GetRewardType() == RewardType::Hero;
  };
  int step = Random::Int(1, kSlots);
  while (cooldown != 0 && isHero(step)) step = Random::Int(1, kSlots);
  if (isHero(step)) {
    haveSpecialCard = true;
    kSpecialTime.Set(kHeroCooldown);
  } else if (!isFive || !haveSpecialCard) {
    kSpecialTime.Set(std::max(cooldown - 1, 0));
  }
  return step;
}

Routine LuckyDrawWindow::playOneAnim(Spin spin) {
  co_await Turn(spin);
  UIManager::OpenOrGet<LuckyRewardWindow>()->InitRewardOne(spin.reward, this);
  EndSpins();
}

Routine LuckyDrawWindow::playFiveAnim(List<Spin> spins) {
  for (const Ref<LuckyReward>& cell : bottomReward) cell->SetActive(false);
  RewardList rewards;
  for (const Spin& spin : spins) {
    co_await Turn(spin);
    rewardPanel->SetActive(true);
    bottomReward[rewards.Count()]->InitReward(spin.reward);
    bottomReward[rewards.Count()]->SetActive(true);
    rewards.push_back(spin.reward);
  }
  co_await Seconds(kBatchPause);
  UIManager::OpenOrGet<LuckyRewardWindow>()->InitRewardFive(rewards, this);
  EndSpins();
}

Routine LuckyDrawWindow::Turn(Spin spin) {
  tween::Kill(select);
  select->SetEnabled(false);
  if (!skipAni->IsOn()) {
    // The start is worked back from the end. Step 4 onto slot 7 gives 90 - 1440 = -1350 degrees,
    // or 2.5 seconds, from 1560 down to 210. 1560 is four full turns plus 120, the angle of slot
    // 4, so the wheel sets off without a jump.
    const float angle = AngleOf(spin.step - 1) - kLapsAngle, seconds = std::abs(angle) / kDegreesPerSecond;
    const float end = AngleOf(spin.slot);
    tween::Value(wheelBg, end - angle, end, seconds, [this](float now) {
      SetAngle(wheelBg, now);
    }).SetEase(Ease::OutSine);
    tween::Value(point, kWobbleAngle, 2 * kWobbleAngle, kWobbleSeconds, [this](float now) { SetAngle(point, now); })
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, Loop::Yoyo);
    // The pointer's wobble loops forever and has to be killed by hand; this stops it for the last
    // half second of the turn.
    co_await Seconds(seconds - kCalmSeconds);
    RestPointer();
    co_await Seconds(kCalmSeconds);
  }
  RestWheel(spin.slot);
  SetAngle(select, kPointerAngle - AngleOf(spin.slot));
  select->SetEnabled(true);
  select->SetAlpha(0);
  tween::Fade(select, 1, kFlashSeconds).SetLoops(kFlashes);
  co_await Seconds(kFlashSeconds * kFlashes);
}

void LuckyDrawWindow::RestPointer() {
  tween::Kill(point);
  SetAngle(point, kPointerAngle);
}

void LuckyDrawWindow::RestWheel(int slot) {
  RestPointer();
  tween::Kill(wheelBg);
  SetAngle(wheelBg, AngleOf(slot));
}

// Stopping the routine first keeps it from opening its result window. curRewardId already holds
// the last drawn slot, even if a batch had shown fewer.
void LuckyDrawWindow::Settle() {
  if (!isPlaying) return;
  play.Stop();
  RestWheel(curRewardId);
  EndSpins();
}

void LuckyDrawWindow::EndSpins() {
  isPlaying = false;
  topBar->enableClick = true;
  ReportSpins();
}

void LuckyDrawWindow::ReportSpins() {
  // Zeroing the count while reading it keeps a later EndSpins from reporting the same spins twice.
  const int count = std::exchange(unreportedSpins, 0);
  if (count == 0) return;
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A6, count);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T17, count);
  NewbieActivityManager::Instance().AddMergeActivityProgress(ActivityMergeKey::A1, count);
}

void LuckyDrawWindow::onClickBox(int index) {
  // During a spin the box's window would be taken over by the result.
  if (isPlaying || !CanOpenBox(index)) return TogglePreview(index);
  UIManager::OpenOrGet<LuckyRewardWindow>()->InitRewardBox(RewardAt(TagB, index));
  saved::WheelBoxClaimed(index).Set(true);
  setProgress();
}

void LuckyDrawWindow::TogglePreview(int index) {
  const bool wasShown = boxReward[index]->IsActive();
  // The old timer must go, or it would hide the newly opened preview too early.
  hidePreview.Stop();
  OnClickBg();
  boxObj[index]->SetAsLastSibling();
  if (wasShown) return;
  boxReward[index]->SetActive(true);
  hidePreview = After(kPreviewSeconds, [this] { OnClickBg(); });
}

void LuckyDrawWindow::OnClickBg() {
  for (const Ref<LuckyReward>& preview : boxReward) preview->SetActive(false);
}

void LuckyDrawWindow::onClickCloseBtn() {
  if (isPlaying) return;
  OnClickClose();
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::Lottery, false);
}

}  // namespace game
