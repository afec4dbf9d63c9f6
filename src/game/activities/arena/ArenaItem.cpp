/*
 * Draws a player of the arena's board, either as a row or in a details window opened by a click on
 * that row. Both take the same index, with which PlayerAt fetches the player from ArenaManager,
 * and both leave the shared texts to ArenaFigures before setting their own emblem. Bind has to
 * come before InitUI, which writes straight to the bound nodes.
 */
#include "game/activities/arena/ArenaItem.h"

#include "game/activities/arena/ArenaManager.h"
#include "game/lobby/Ladder.h"
#include "game/modes/duel/DuelCells.h"
#include "game/player/NumberHelper.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kMedals = 3;

// Index 0 is the player's own row, so the board starts at 1 and index 1 reads entry 0 of the
// manager's list. The upper end is not checked here: callers keep the index within
// GetRankPlayerCount().
ArenaPlayer PlayerAt(int index) {
  const ArenaManager& arena = ArenaManager::Instance();
  return index == ArenaItem::kOwnRow ? arena.GetMyrank() : arena.GetRankPlayerData(index - 1);
}

}  // namespace

REGISTER_COMPONENT(ArenaItem);
REGISTER_WINDOW(ArenaPlayerInfoWindow);

void ArenaFigures::Bind(Binder& bind) {
  BIND_FIELDS(playerName, playerFc, rankLevel, levelText, cupNumText, levelIcon);
}

void ArenaFigures::Show(const ArenaPlayer& player) const {
  playerName->SetPlainText(player.name);
  playerFc->SetText(NumberHelper::DoubleToStringScientific(player.teamFighting));
  rankLevel->SetText(player.rank == ArenaPlayer::kUnranked ? "未上榜" : Str(player.rank));
  cupNumText->SetText(Str(player.cupNum));
  levelText->SetText(Str(DataConfigLevelG::Row(player.level).Int(ConfigLevelGType::RealLevel)));
}

void ArenaItem::Bind(Binder& bind) {
  figures.Bind(bind);
  BIND_FIELDS(rankIcon);
  BIND_HANDLERS(OnClickItem);
}

void ArenaItem::InitUI(int index) {
  m_index = index;
  const ArenaPlayer player = PlayerAt(index);
  figures.Show(player);
  figures.levelIcon->SetSprite(Ladder::SmallEmblem(player.level));
  // Ranks 1 to 3 show a medal in place of the number; rank 4 and the unranked -1 both fail the
  // test and keep the text.
  const bool hasMedal = player.rank >= 1 && player.rank <= kMedals;
  figures.rankLevel->SetActive(!hasMedal);
  rankIcon->SetActive(hasMedal);
  if (hasMedal) rankIcon->SetSprite(Str("UI/RankListWindow/ranking_rank", player.rank));
}

// The own row has index 0, which passes the check even when the board is empty.
void ArenaItem::OnClickItem() {
  // A shorter board may have arrived since the row was drawn.
  if (m_index > ArenaManager::Instance().GetRankPlayerCount()) return;
  UIManager::OpenOrGet<ArenaPlayerInfoWindow>()->InitUI(m_index);
}

void ArenaPlayerInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  figures.Bind(bind);
  BIND_FIELDS(levelName, parent, heroItem);
}

void ArenaPlayerInfoWindow::InitUI(int index) {
  const ArenaPlayer player = PlayerAt(index);
  figures.Show(player);
  figures.levelIcon->SetSprite(Ladder::BigEmblem(player.level));
  levelName->SetText(DataConfigLevelG::Row(player.level)[ConfigLevelGType::Rank]);
  BattleHeroItem::Fill(parent, heroItem, player.heroId, player.heroLevel);
}

}  // namespace game
