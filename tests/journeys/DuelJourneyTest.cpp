/*
 * Plays two arena duels with one line-up, a win and then a loss, and compares the purse, cups,
 * streaks and counters with what the opponent and the saved records say. The steps build on each
 * other: the line-up must be set before a fight can start, and the totals checked after the
 * restart cover both duels.
 */
#include "game/activities/arena/ArenaManager.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/battle/GameData.h"
#include "game/modes/duel/DuelTeams.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "support/Found.h"

namespace game {
namespace {

using namespace testing;

/// In the plain edition, and in the sandbox.
class DuelJourneyTest : public ServicesTest, public WithParamInterface<bool> {
 protected:
  DuelJourneyTest() : ServicesTest({.sandbox = GetParam()}) {}

  // Needs the list of opponents open and a line-up chosen. The window's name states the expected
  // outcome, since the wait is for that window's own button. It ends back in the lobby.
  void FightTheHardest(const std::string& resultWindow) {
    Do("tap ChallengeObj.OnClickBattle 0");
    Do("until control " + resultWindow + ".OnClickOk 60");
    Do("tap " + resultWindow + ".OnClickOk");
    Do("until scene LevelScene 20");
    Do("wait 4");
  }
};

TEST_P(DuelJourneyTest, ALineUpWinsOneDuelAndLosesTheNext) {
  Do("tap Main.OnClickBattle");
  EXPECT_THAT(Texts("ArenaWindow"), IsSupersetOf({"剩余3次", "常胜将军"}));
  Do("tap ArenaWindow.OnClickFreeBtn");
  Do("tap ChallengeObj.OnClickBattle 0");
  EXPECT_TRUE(Shows("没有上阵武将"));

  // The five slots come first, and then the heroes who are left.
  Do("tap DuelBoard.OnClickChangeBtn");
  // Three taps on tile 5 each take the first hero left, as the list closes up behind them. Tile 1
  // then empties the second slot, and tile 7, the third hero left, fills that gap. So 9 stands
  // between 5 and 7, and -1 marks an empty slot.
  for (const int tile : {5, 5, 5, 1, 7}) Do(Str("tap BattleHeroObj.OnClickItem ", tile));
  Do("tap BattleSelectHeroWindow.OnClickCloseView");
  EXPECT_EQ(saved::MyTeamHero().Get(), "[5,9,7,-1,-1]");

  const BattleTeam weak = Found(Opponents::Load(0));
  const double firstPurse = UserData::GetCoin();
  FightTheHardest("BattleWinWindow");
  EXPECT_EQ(UserData::GetCoin() - firstPurse, std::trunc(Opponents::CoinReward(weak)));
  EXPECT_EQ(ArenaManager::Instance().GetCupNum(), weak.cupNum);
  EXPECT_EQ(saved::WinningStreak().Get(), 1);
  // An opponent of level 8 would give 6 here, and one of level 3 would give 5.
  EXPECT_EQ(saved::DuelLevel().Get(), weak.levelId > 5 ? 6 : 5);
  EXPECT_THAT(Texts(), Contains("剩余2次"));

  saved::DuelLevel().Set(120);
  Do("tap ArenaWindow.OnClickFreeBtn");
  const double secondPurse = UserData::GetCoin();
  FightTheHardest("BattleLoseWindow");
  const auto follower = CharacterProfession::ZuiHan;
  // Losing still pays a third of this follower's upgrade price, cut to whole coins: a price of 100
  // would give 33.
  EXPECT_EQ(UserData::GetCoin() - secondPurse,
            std::trunc(UserData::GetUpCoinByProfession(follower, UserData::GetSoldierLevel(follower)) / 3));

  Restart();
  Do("until scene LevelScene 20");
  EXPECT_EQ(ArenaManager::Instance().GetCupNum(), weak.cupNum + 2);
  EXPECT_EQ(saved::WinningStreak().Get(), 0);
  EXPECT_EQ(saved::LosingStreak().Get(), 1);
  EXPECT_EQ(saved::FreeBattleCount().Get(), 1);
  EXPECT_EQ(saved::TodayDuelCount().Get(), 2);
  EXPECT_EQ(DayTaskManager::Instance().GetTaskProgress(DayTaskKey::A8), 2);
}

INSTANTIATE_TEST_SUITE_P(Editions, DuelJourneyTest, Bool());

}  // namespace
}  // namespace game
