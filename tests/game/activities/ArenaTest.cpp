/*
 * Plays the arena by text commands that tap buttons, move the clock and restart the game, then
 * reads the manager, the saved values and the texts on screen. Progress has to survive a Reboot,
 * while windows must be opened again after it. Tests of the day and month change move the clock
 * first and then reboot, or call the reset themselves.
 */
#include "game/activities/arena/ArenaManager.h"
#include "game/activities/arena/ArenaWindow.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ServicesTest.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/recharge/RechargeManager.h"
#include "support/Calendar.h"

namespace game {
namespace {

using namespace testing;

class ArenaTest : public ServicesTest {
 protected:
  static ArenaManager& Arena() { return ArenaManager::Instance(); }

  void Reboot() {
    Restart();
    Do("until scene LevelScene 20");
    Do("wait 3");
    Do("close-windows");
  }

  void Open() {
    Do("close-windows");
    Do("tap Main.OnClickBattle");
  }

  // Expects the arena window to be open, since each tap works on a window that the step before it
  // brought up.
  void BuyThePass() {
    Do("tap ArenaWindow.OnClickArenaReward");
    Do("tap ArenaRewardWindow.onClickBuyBtn");
    Do("tap ArenaBuyWindow.onClickBuyBtn");
    Do("tap PayWayWindow.OnClickConfirmBtn");
    Do("wait 3");
  }

  // Longer than any month, so it crosses a month's end from any date.
  void PassIntoNextMonth() { Do(Str("clock +", 32 * DateTime::kSecondsPerDay)); }
};

TEST_F(ArenaTest, TheSeasonEndsWithTheMonthButNotWithTheDay) {
  Arena().AddCupNum(40);
  saved::DuelLevel().Set(30);
  saved::FreeBattleCount().Set(0);
  Arena().SendServerData("");
  Open();
  BuyThePass();
  Do("tap ArenaRewardItem.onClickFreeRewardBtn 0");
  EXPECT_EQ(Arena().GetMyrank().cupNum, 40);
  EXPECT_GT(Arena().GetMyrank().rank, 0);

  // One day refills the free battles to 3, while the level and the claimed reward stay.
  Do(Str("clock +", DateTime::kSecondsPerDay));
  Reboot();
  EXPECT_EQ(saved::FreeBattleCount().Get(), 3);
  EXPECT_EQ(Arena().GetArenaLevel(), 5);
  EXPECT_EQ(Do("get Arena RewardIdList"), "1,");

  PassIntoNextMonth();
  Reboot();
  Open();
  EXPECT_EQ(Arena().GetArenaScore(), 0);
  EXPECT_EQ(Arena().GetMyrank().cupNum, 0);
  // The season's end lowers this level from 30 to 15 instead of clearing it.
  EXPECT_EQ(saved::DuelLevel().Get(), 15);
  EXPECT_FALSE(saved::ArenaPassBought().Get());
  EXPECT_EQ(Do("get Arena RewardIdList"), "");
}

TEST_F(ArenaTest, APassBoughtAfterTheMonthsEndOutlivesTheLateReset) {
  // This ends the tick, and with it the day changes of this run.
  Do("preset veteran");
  saved::FreeBattleCount().Set(1);
  PassIntoNextMonth();
  Open();
  BuyThePass();
  // Still 1, so the day's refill has not run when the pass is bought. The reboot catches up, and
  // must not take the new pass away with the old season.
  EXPECT_EQ(saved::FreeBattleCount().Get(), 1);
  Reboot();
  EXPECT_TRUE(saved::ArenaPassBought().Get());
}

TEST_F(ArenaTest, ButtonsThatAResetHasLeftStalePayNothing) {
  Arena().AddCupNum(8);
  Open();
  Do("tap ArenaWindow.OnClickArenaReward");
  PassIntoNextMonth();
  // Resets under the open window, so the button tapped next stands for a reward that is no longer
  // earned.
  Arena().ResetArenaData();
  Do("tap ArenaRewardItem.onClickFreeRewardBtn 0");
  EXPECT_EQ(Do("get Arena RewardIdList"), "");
  EXPECT_THAT(Texts("ArenaRewardWindow"), Not(Contains("领取")));

  Do("cell ShopItem BuyGem1 Price 12");
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyGem1);
  UIManager::OpenUIWindow("ArenaAddBattleNumWindow");
  Do("wait 1");
  // Clears the recharge that the open window was built on, so its button must give no battle.
  RechargeManager::Instance().ResetDayActivity();
  Do("tap ArenaAddBattleNumWindow.OnClickGetBtn");
  EXPECT_EQ(Arena().extraBattleCount.Get(), 0);
}

TEST_F(ArenaTest, CupsInTheAirAreCreditedOnceHoweverTheFlightEnds) {
  const List<engine::Action> endings{[&] { Do("wait 3"); },
                                     [&] {
                                       Do("close-windows");
                                       Open();
                                     },
                                     [&] { Do("change-scene LevelScene"); }, [&] { Reboot(); }};
  for (const float flown : {0.3F, 1.5F}) {
    for (const auto& end : endings) {
      // Read anew each round, since the cups of earlier rounds stay credited.
      const int before = Arena().GetCupNum();
      Open();
      ArenaWindow::Instance->AddCup(25);
      Do(Str("wait ", flown));
      EXPECT_LT(Arena().GetCupNum(), before + 25);
      end();
      // Leaves time for a flight that was not stopped to credit its cups a second time.
      Do("wait 5");
      EXPECT_EQ(Arena().GetCupNum(), before + 25);
    }
  }
}

TEST_F(ArenaTest, RowsThatCannotBeDrawnAreSkipped) {
  // Dropped are b for a level over 100, c for an unknown hero, d for a cup count that is text, and
  // the bare 7. Row a stays although its hero has no level, which then shows as 1.
  Arena().ReceiveRankData(Json::Parse(R"([
      {"id":"a","rank":1,"name":"<b>Ann","level":3,"heroId":[5],"heroLevel":[]},
      {"id":"b","level":101}, {"id":"c","level":1,"heroId":[99]}, {"id":"d","level":1,"cupNum":"many"}, 7,
      {"id":"e","rank":6,"name":"Eve","level":100}])"));
  Reboot();
  // With the server down, the list has to come from what was kept across the reboot.
  Do("server all down");
  Open();
  ASSERT_EQ(Arena().GetRankPlayerCount(), 2);
  EXPECT_EQ(Arena().GetRankPlayerData(1).name, "Eve");
  Do("tap ArenaItem.OnClickItem 0");
  EXPECT_THAT(Texts("ArenaPlayerInfoWindow"), IsSupersetOf({"<b>Ann", "典韦", "1级"}));
}

TEST_F(ArenaTest, OnlyAPlausibleRowIsUploaded) {
  SetServerTime({2031, 3, 2, 12});
  const auto isUploaded = [this] {
    Arena().SendServerData("");
    Do("frames 2");
    return !Sent("save_pvp_rank_url").empty();
  };
  Arena().AddCupNum(48);
  EXPECT_TRUE(isUploaded());
  // At this server time 48 cups pass and 49 do not, until chargeAddCount goes up by one.
  Arena().AddCupNum(1);
  EXPECT_FALSE(isUploaded());
  Arena().chargeAddCount.Add(1);
  EXPECT_TRUE(isUploaded());
  UserData::SetDiamond(1'000'001);
  EXPECT_FALSE(isUploaded());
}

TEST_F(ArenaTest, TicketsAreBoughtFromTheDaysThreeAndThenFromRechargeTiers) {
  const auto buy = [this] {
    saved::FreeBattleCount().Set(0);
    Open();
    Do("tap ArenaWindow.OnClickBattle");
  };
  const int diamonds = UserData::GetDiamond();
  // Three tries cost 60 diamonds together; the fourth finds the day's purchases used up and must
  // cost nothing.
  for (int count = 0; count < 4; ++count) buy();
  EXPECT_TRUE(Shows("挑战次数不足"));
  EXPECT_EQ(UserData::GetDiamond(), diamonds - 60);

  Do("cell ShopItem BuyGem1 Price 12");
  RechargeManager::Instance().AccumulativeMonetary(ShopItemKey::BuyGem1);
  Do("tap ArenaWindow.OnClickAddBtn");
  for (int count = 0; count < 2; ++count) Do("tap ArenaAddBattleNumWindow.OnClickGetBtn");
  EXPECT_THAT(Texts(), IsSupersetOf({"今日已充值：12", "今日可购买2次"}));
  buy();
  // With no free battle left, the tap moves one ticket over from the extras, so the two just
  // bought end up as one in each count.
  EXPECT_EQ(saved::FreeBattleCount().Get(), 1);
  EXPECT_EQ(Arena().extraBattleCount.Get(), 1);
}

TEST_F(ArenaTest, PointsPastTheLastLevelPayAChestForEveryFifteen) {
  Arena().AddCupNum(472);
  Open();
  Do("tap ArenaWindow.OnClickArenaReward");
  Do("tap ArenaRewardWindow.onClickAddLevelBtn");
  EXPECT_EQ(Arena().GetArenaLevel(), 60);
  // Chests count from 480, where level 60 is reached: 510 is 30 past it and pays 2, 524 is 44 past
  // and adds none, 525 is 45 past and pays the third.
  for (const auto& [score, chests] : List<std::pair<int, int>>{{494, 0}, {510, 2}, {524, 0}, {525, 1}}) {
    Arena().AddCupNum(score - Arena().GetArenaScore());
    const int before = UserData::GetItemNum(ItemKey::A1006);
    Do("wait 1.2");
    Do("tap ArenaRewardThesaurus.onClickGetThesaurus");
    UIManager::CloseUIWindow("RewardWindow");
    EXPECT_EQ(UserData::GetItemNum(ItemKey::A1006) - before, chests) << score;
  }
}

}  // namespace
}  // namespace game
