/*
 * Pays out a finished battle and leads back to the lobby. The battle opens the window for its
 * outcome and calls InitType with the kind of battle, which shows the matching panel and pays.
 * Duel coins go straight to the player's account, while cups and diamonds wait as amounts in
 * DataManage. InitType should run once per battle, because a second call for a duel would credit
 * the coins again.
 */
#include "game/modes/duel/BattleResultWindows.h"

#include "engine/audio/Audio.h"
#include "game/battle/GameData.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr int kMeleeWinGems = 30, kMeleeLoseGems = 20;
constexpr int kConsolationCups = 2;
constexpr int kActivitiesPage = 4;

/// The price of the next level of the first lowest follower, locked or not.
double GetCoin() {
  const CharacterProfession lowest = std::ranges::min(AllFollowers(), {}, UserData::GetSoldierLevel);
  return UserData::GetUpCoinByProfession(lowest, UserData::GetSoldierLevel(lowest));
}

}  // namespace

REGISTER_WINDOW(BattleWinWindow);
REGISTER_WINDOW(BattleLoseWindow);

void BattleResultWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(coinNumText, cupNumText);
  BIND_HANDLERS(OnClickOk, OnClickVideoBtn);
}

void BattleResultWindow::OnOpen() { Audio::Play("GameWin"); }

void BattleResultWindow::OnClickOk(int page) {
  DataManage::Instance().PageNum = page;
  GameEntry::ChangeScene(ApplicationManager::LevelScene);
}

void BattleResultWindow::OnClickVideoBtn() {
  ADManager::Instance().ShowRewardVideoAD(ADType::MeleeDouble, Weak([this](ADType watched) {
                                            if (watched != ADType::MeleeDouble) return;
                                            // Replaces the amount that PayMelee left instead of
                                            // adding to it, so a watched video brings 60 diamonds
                                            // in all after a win and 40 after a loss.
                                            DataManage::Instance().addGemNum = 2 * meleeGems;
                                            OnClickOk(kActivitiesPage);
                                          }));
}

void BattleResultWindow::PayDuel(float coins, int cups) {
  coinNumText->SetText("金币x" + NumberHelper::ToStringScientific(coins));
  cupNumText->SetText(Str("奖杯x", cups));
  // The fraction is dropped: 33.7 coins are credited as 33.
  UserData::AddCoin(std::trunc(coins), OutputWay::PvP);
  DataManage::Instance().addCupNum = cups;
}

void BattleResultWindow::PayMelee() const { DataManage::Instance().addGemNum = meleeGems; }

BattleWinWindow::BattleWinWindow() : BattleResultWindow(kMeleeWinGems) {}

void BattleWinWindow::Bind(Binder& bind) {
  BattleResultWindow::Bind(bind);
  BIND_FIELDS(arenaWin, meleeWin);
}

// A duel's reward comes from the beaten team's own coin and cup numbers, a melee's from the fixed
// amount given to the constructor.
void BattleWinWindow::InitType(int type) {
  arenaWin->SetActive(type == kDuel);
  meleeWin->SetActive(type == kMelee);
  const BattleTeam& beaten = GameData::Instance().battleTeam;
  if (type == kDuel) PayDuel(static_cast<float>(beaten.coinNum), beaten.cupNum);
  if (type == kMelee) PayMelee();
}

BattleLoseWindow::BattleLoseWindow() : BattleResultWindow(kMeleeLoseGems) {}

void BattleLoseWindow::Bind(Binder& bind) {
  BattleResultWindow::Bind(bind);
  BIND_FIELDS(arenaLose, activityLose, meleeLose);
}

// A lost duel still pays a third of GetCoin's price, so a price of 900 gives 300 coins, plus two
// cups. An activity battle gets its panel but no payment.
void BattleLoseWindow::InitType(int type) {
  arenaLose->SetActive(type == kDuel);
  activityLose->SetActive(type == kActivity);
  meleeLose->SetActive(type == kMelee);
  if (type == kDuel) PayDuel(static_cast<float>(GetCoin()) / 3, kConsolationCups);
  if (type == kMelee) PayMelee();
}

}  // namespace game
