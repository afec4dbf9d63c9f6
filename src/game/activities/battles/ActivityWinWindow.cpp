/*
 * Pays the prize of a won activity battle and brings its rewards in one after another. InitWindow
 * reads the prize already saved for the mode, credits it and then builds the cells. The payment
 * belongs to that call and not to the button, so it must be made once for each win.
 */
#include "game/activities/battles/ActivityWinWindow.h"

#include "engine/audio/Audio.h"
#include "game/activities/battles/ActivityModes.h"
#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

constexpr float kSwellSeconds = 0.2F, kShrinkSeconds = 0.12F, kSettleSeconds = 0.1F;
// One cell takes 0.2 + 0.12 + 0.1 = 0.42 seconds, so the third starts after 0.84.
constexpr float kCellSeconds = kSwellSeconds + kShrinkSeconds + kSettleSeconds;

void PlayCardSound() { Audio::Play("ui_card_fly"); }

/// Coins sound as they start to grow, and the rest at their largest.
void GrowIn(const Ref<RewardItem>& cell, float delay) {
  const bool isCoins = cell->m_type == RewardType::Item;
  // Hides a cell that is still waiting out its delay.
  cell->GetNode().SetLocalScale(0);
  Tween swell = tween::Scale(cell, 1.2F, kSwellSeconds).SetDelay(delay);
  if (isCoins) {
    // Played at once, regardless of the delay; Prize lists coins first, and the first cell has
    // none.
    PlayCardSound();
  } else {
    swell.OnComplete(PlayCardSound);
  }
  tween::Scale(cell, 0.7F, kShrinkSeconds).SetDelay(delay + kSwellSeconds);
  tween::Scale(cell, 1, kSettleSeconds).SetDelay(delay + kSwellSeconds + kShrinkSeconds);
}

}  // namespace

REGISTER_WINDOW(ActivityWinWindow);

void ActivityWinWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(rewardParent, noReward);
  BIND_HANDLERS(OnClickOk);
}

void ActivityWinWindow::InitWindow(int index) {
  Audio::Play("GameWin");
  const RewardList prize = ActivityMode(index).Prize();
  // Relies on the OutputWay values running on from Activity0 in mode order.
  const auto way = static_cast<OutputWay>(ValueOf(OutputWay::Activity0) + index);
  for (const RewardStruct& reward : prize) UserData::AddReward(reward, way, false);
  noReward->SetActive(prize.empty());
  const auto cells = rewardParent->Show(prize);
  for (int place = 0; place < cells.Count(); ++place) GrowIn(cells[place], kCellSeconds * static_cast<float>(place));
}

void ActivityWinWindow::OnClickOk() { GameEntry::ChangeScene(ApplicationManager::LevelScene); }

}  // namespace game
