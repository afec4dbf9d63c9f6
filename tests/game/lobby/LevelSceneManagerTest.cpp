/*
 * Steps the server clock through six dates and checks which player records a reset in the lobby
 * renews for a new day, a new week and a new month.
 */
#include "game/lobby/LevelSceneManager.h"

#include "game/player/records/SharedRecords.h"
#include "support/Calendar.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using LevelSceneManagerTest = EngineTest;

TEST_F(LevelSceneManagerTest, TheShopRenewsDailyTheWheelOnMondaysAndThePassMonthly) {
  struct Day {
    DateTime date;
    const char* monday;
    int week;
    bool isNewWeek, isNewMonth;
  };
  // The rows share one set of records, so each is judged against the row before it. 2024-3-3 is a
  // Sunday: a new month inside the week of 2024-2-26. The week number runs 1, 2, 3 and then starts
  // again at 1.
  const Day days[] = {{{2024, 2, 28}, "2024-2-26", 1, true, true},  {{2024, 3, 3}, "2024-2-26", 1, false, true},
                      {{2024, 3, 4}, "2024-3-4", 2, true, false},   {{2024, 3, 5}, "2024-3-4", 2, false, false},
                      {{2024, 3, 17}, "2024-3-11", 3, true, false}, {{2024, 3, 18}, "2024-3-18", 1, true, false}};
  for (const Day& day : days) {
    SCOPED_TRACE(day.date.ToString());
    SetServerTime(day.date.AddSeconds(60));
    saved::LeftAdCount().Set(0);
    saved::WheelBoxClaimed(4).Set(true);
    saved::PassBought().Set(true);
    LevelSceneManager::Instance().Reset();
    EXPECT_EQ(saved::LeftAdCount().Get(), 5);
    EXPECT_EQ(RecordManager::GetStringRecord("ActivityLuckyDraw", "RefreshDay", ""), day.monday);
    EXPECT_EQ(saved::WheelWeek().Get(), day.week);
    EXPECT_EQ(saved::WheelBoxClaimed(4).Get(), !day.isNewWeek);
    EXPECT_EQ(saved::PassBought().Get(), !day.isNewMonth);
  }
}

}  // namespace
}  // namespace game
