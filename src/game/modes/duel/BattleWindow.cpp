/*
 * Shows the duel's opponents above the player's line-up and lets them be drawn anew. OnOpen
 * gathers teams, flags and line-up and hands them to the board, which loads nothing itself and so
 * can serve the lobby's page too. One saved flag asks for new opponents, another chooses between
 * the free button and the video button. A redraw writes both flags and then runs OnOpen again.
 */
#include "game/modes/duel/BattleWindow.h"

#include "game/modes/duel/DuelCells.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr float kTallScreenDrop = 60;
constexpr const char* kDefaultName = "我";

/// Read from the record each time, as the window outlives a change of account.
List<BattleTeam> PickOpponents() {
  List<BattleTeam> teams = Opponents::LoadAll();
  // LoadAll gives an empty list if one of the three can't be read, so a damaged record is replaced
  // as a whole even when no refresh was asked for.
  if (!teams.empty() && !saved::IsRefreshTeam().Get()) return teams;
  teams = Opponents::ResetHero();
  Opponents::Save(teams);
  // Cleared last, so that the request still stands should the drawing or saving throw.
  saved::IsRefreshTeam().Set(false);
  return teams;
}

}  // namespace

REGISTER_COMPONENT(DuelBoard);
REGISTER_WINDOW(BattleWindow);

void DuelBoard::OfferMoreBattles(int used) {
  if (used >= 1) return UIManager::OpenTip("今日次数已用完");
  ADManager::Instance().ShowRewardVideoAD(ADType::AddBattleNum);
}

void DuelBoard::Bind(Binder& bind) {
  BIND_FIELDS(challengeObjParent, battleWindowHeroParent, challengeObj, battleWindowHero, fcText);
  BIND_HANDLERS(OnClickChangeBtn);
}

void DuelBoard::ShowOpponents(const List<BattleTeam>& teams) {
  FillCells<ChallengeObj>(challengeObjParent, challengeObj, teams.Count(),
                          [&teams](ChallengeObj& card, int index) { card.InitChallengeObj(teams[index]); });
}

void DuelBoard::ShowLineUp(const List<int>& slots, float power) {
  BattleHeroItem::Fill(battleWindowHeroParent, battleWindowHero, slots);
  fcText->SetText(NumberHelper::ToStringScientific(power));
}

void DuelBoard::InitUIScale() {
  // The offset is set outright, not added to, so calling this on each opening doesn't push the
  // board further down.
  GetNode().SetOffsets(GetNode().OffsetMin(), {0, GameEntry::GetFullWindow() ? -kTallScreenDrop : 0});
}

void DuelBoard::OnClickChangeBtn() { UIManager::OpenUIWindow("BattleSelectHeroWindow"); }

void BattleWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(board, videoBtn, freeBtn);
  BIND_HANDLERS(OnClickRandomTeam, RandomTeamCallback, OnClickAddBattleNum);
}

void BattleWindow::OnOpen() {
  board->ShowOpponents(PickOpponents());
  const bool isFree = saved::FreeRandomTeam().Get();
  freeBtn->SetActive(isFree);
  videoBtn->SetActive(!isFree);
  RefreshMyTeam();
  board->InitUIScale();
  if (UserData::GetUserName() == kDefaultName) UIManager::OpenUIWindow("PlayerNameWindow");
}

void BattleWindow::RefreshMyTeam() {
  const List<int> slots = LineUp::Load();
  board->ShowLineUp(slots, LineUp::Power(slots));
}

void BattleWindow::OnClickRandomTeam() { ADManager::Instance().ShowRewardVideoAD(ADType::RandomTeam); }

void BattleWindow::RandomTeamCallback() {
  // Both flags must be written before OnOpen, which reads them to redraw the teams and to swap the
  // free button for the video one.
  saved::FreeRandomTeam().Set(false);
  saved::IsRefreshTeam().Set(true);
  OnOpen();
}

void BattleWindow::OnClickAddBattleNum() { DuelBoard::OfferMoreBattles(saved::GemBattleCount().Get()); }

}  // namespace game
