/*
 * Shows the player's life, diamonds and coins, and leads from each to a place to get more. The
 * numbers are read afresh from `UserData` on a repeating timer, so a change made elsewhere shows
 * up without a call to the bar. Both shop buttons share one path, which differs only in how far
 * the page is scrolled.
 */
#include "game/shell/widgets/TopBar.h"

#include "game/lobby/LevelScene.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/CountDownTimerManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kTallScreenDrop = 60;
// Where the packs are on the shop page, from its bottom.
constexpr float kCoinPacks = 0.1F;
constexpr float kDiamondPacks = 0.275F;

}  // namespace

REGISTER_COMPONENT(TopBar);

void TopBar::Bind(Binder& bind) {
  BIND_FIELDS(lifeNum, lifeTime, diamondNum, gold1Num);
  BIND_HANDLERS(OnClickLife, OnClickCoins, OnClickDiamond);
}

void TopBar::OnFirstRun() {
  // The shift is relative to the present position, so it must be made only once: a second pass
  // would lower the bar by 120.
  if (GameEntry::GetFullWindow()) GetNode().SetLocalPosition(GetNode().LocalPosition() - kUp * kTallScreenDrop);
  RefreshTopBar();
  Repeat(0, 1, [this] { UpdatePerSecond(); });
}

void TopBar::RefreshTopBar() {
  diamondNum->SetText(Str(UserData::GetDiamond()));
  gold1Num->SetText(NumberHelper::DoubleToStringScientific(UserData::GetCoin()));
  lifeNum->SetText(Str(UserData::GetCurLife(), "/", UserData::maxLife));
  // The countdown shows only while a life is missing: at 4 of 5 it is visible, at 5 of 5 hidden.
  lifeTime->SetActive(UserData::GetCurLife() < UserData::maxLife);
}

void TopBar::UpdatePerSecond() {
  const auto nextLife = CountDownTimerManager::Instance().GetCountDownTimer(LevelScene::kLifeTimer);
  if (nextLife) lifeTime->SetText(nextLife->GetCurrentTimeMS());
  RefreshTopBar();
}

void TopBar::OnClickLife() {
  if (!enableClick) return;
  UIManager::CloseAllUI(false);
  UIManager::OpenUIWindow("AddLifeWindow");
}

void TopBar::OnClickCoins() { GoToShop(kCoinPacks); }
void TopBar::OnClickDiamond() { GoToShop(kDiamondPacks); }

void TopBar::GoToShop(float scrollPosition) const {
  // Tested before any window is closed, so that without a level scene the click leaves everything
  // as it is.
  if (!enableClick || !LevelScene::Instance) return;
  UIManager::CloseAllUI(false);
  LevelScene::Instance->ChangePage(LevelScene::kShopPage, false);
  LevelScene::Instance->ScrollToPos({0, scrollPosition}, 0);
}

}  // namespace game
