// The duel and the arena.

#include "drive/Show.h"
#include "game/activities/arena/ArenaItem.h"
#include "game/activities/arena/ArenaManager.h"
#include "game/battle/GameData.h"
#include "game/modes/duel/BattleResultWindows.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/ApplicationManager.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

const List<int> kLineUp{8, 13, 7, 5, LineUp::kEmpty};
// Twelve is the most that the formulas below bear: 90 - 7 * rank gives 6 for rank 12 and would
// give -1 for rank 13.
constexpr int kRivals = 12;

// Prepares the arena for the three arena windows below. The line-up and the cups come before the
// refresh of the player's own rank, and the rivals are handed over last, together, as one JSON
// array.
void FillArena() {
  LineUp::Save(kLineUp);
  ArenaManager& arena = ArenaManager::Instance();
  arena.AddCupNum(27);
  arena.RefreshMyRankInfo();
  Json rows = Json::Array();
  for (int rank = 1; rank <= kRivals; ++rank) {
    // The figures fall as the rank number grows: rank 1 gets 83, 377 and 9000000, rank 12 gets 6,
    // 124 and 750000.
    rows.Add(ArenaPlayer{Str("rival", rank),
                         rank,
                         DataManage::GetRandmoName(),
                         90 - 7 * rank,
                         1,
                         400 - 23 * rank,
                         9e6 / rank,
                         {15, 6, 9, 11, 12},
                         {320, 300, 280, 275, 260}}
                 .ToJson());
  }
  arena.ReceiveRankData(rows);
}

/// Against the middle one of three new opponents.
std::string Duel(const std::string&) {
  // A reference, so both assignments below change the team in GameData itself and not a copy.
  BattleTeam& opponent = GameData::Instance().battleTeam;
  opponent = Opponents::ResetHero()[1];
  // The reward is worked out from the new opponent, so this has to follow the assignment above.
  opponent.coinNum = Opponents::CoinReward(opponent);
  return ApplicationManager::BattleScene;
}

}  // namespace

DRIVE_MODE("duel", Duel);

DRIVE_SHOW(BattleWinWindow) {
  // InitType takes only the kind of result, so the prizes go into the shared battle team
  // beforehand.
  GameData::Instance().battleTeam.coinNum = 12500;
  GameData::Instance().battleTeam.cupNum = 8;
  UIManager::OpenOrGet<BattleWinWindow>()->InitType(BattleResultWindow::kDuel);
}

DRIVE_SHOW(BattleLoseWindow) { UIManager::OpenOrGet<BattleLoseWindow>()->InitType(BattleResultWindow::kMelee); }

DRIVE_SHOW(BattleWindow) {
  LineUp::Save(kLineUp);
  saved::DuelLevel().Set(40);
  UIManager::OpenUIWindow("BattleWindow");
}

DRIVE_SHOW(BattleSelectHeroWindow) {
  LineUp::Save(kLineUp);
  UIManager::OpenUIWindow("BattleSelectHeroWindow");
}

DRIVE_SHOW(ArenaWindow) {
  FillArena();
  UIManager::OpenUIWindow("ArenaWindow");
}

DRIVE_SHOW(ArenaPlayerInfoWindow) {
  FillArena();
  UIManager::OpenOrGet<ArenaPlayerInfoWindow>()->InitUI(1);
}

DRIVE_SHOW(ArenaRewardWindow) {
  FillArena();
  UIManager::OpenUIWindow("ArenaRewardWindow");
}

}  // namespace game
