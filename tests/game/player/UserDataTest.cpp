/*
 * Checks the arithmetic and limits behind the player's stored values by calling UserData's static
 * functions directly, without windows. Values go in through setters, saved records or GameData's
 * fields and are read back through getters or RecordManager. The time tests move the fixture's
 * unixSeconds, so their steps build on one another and can't be reordered.
 */
#include "game/player/UserData.h"

#include "game/battle/GameData.h"
#include "game/player/NumberHelper.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using UserDataTest = EngineTest;
using enum CharacterProfession;

TEST_F(UserDataTest, LargeNumbersAreShortened) {
  // Decimals are cut here, not rounded: 1999 gives 1.99. 1050 gives 1.04 because 1.05 as a float
  // lies just below 1.05.
  const std::pair<float, const char*> floats[] = {
      {0, "0"},         {999.9F, "999"},  {-5.5F, "6"},         {1001, "1 K"}, {1234, "1.23 K"},  {1500, "1.5 K"},
      {1999, "1.99 K"}, {1050, "1.04 K"}, {999999, "999.99 K"}, {1e6F, "1 M"}, {-2500, "-2.5 K"}, {2e36F, "2 hh"}};
  for (const auto& [value, text] : floats) EXPECT_EQ(NumberHelper::FormatNumber(value), text);
  // Below ten million the form has two cut decimals and a space; from there on it has at most one,
  // rounded, and no space: 123.456789 becomes 123.5M. A suffix stands for a factor of 1000 over
  // the one before, so 2.5e20 is 250 times bb (1e18).
  const std::pair<double, const char*> doubles[] = {{1234567, "1.23 M"}, {9999999, "9.99 M"},   {1e7, "10M"},
                                                    {12345678, "12.3M"}, {123456789, "123.5M"}, {1e15, "1aa"},
                                                    {2.5e20, "250bb"},   {3.7e100, "37CC"},     {1.7e308, "170TTT"}};
  for (const auto& [value, text] : doubles) EXPECT_EQ(NumberHelper::DoubleFormatNumber(value), text);
}

TEST_F(UserDataTest, CoinsStayWholeAndWithin32Bits) {
  // Holds the coins before, the change and the coins after. The fraction is dropped from the
  // result, not from the change: 10 - 0.5 = 9.5 leaves 9. At the 32-bit maximum, one more coin
  // changes nothing.
  const std::array<double, 3> cases[] = {{10, 0.7, 10}, {10, 2.5, 12}, {10, -0.5, 9}, {2147483647, 1, 2147483647}};
  for (const auto& [before, change, after] : cases) {
    UserData::SetCoin(before);
    change > 0 ? UserData::AddCoin(change) : UserData::DelCoin(-change);
    EXPECT_EQ(UserData::GetCoin(), after);
  }
}

TEST_F(UserDataTest, RewardsReachTheirOwnCounters) {
  for (const auto& reward : ParseRewards("0|0|0|0|2|3", "A1001|A1002|A1009|A1003|A16|A5", "500|30|10|3|5|9")) {
    UserData::AddReward(reward, OutputWay::SignIn, false);
  }
  EXPECT_EQ(UserData::GetCoin(), 500);
  EXPECT_EQ(UserData::GetDiamond(), 30);
  EXPECT_EQ(UserData::GetCurLife(), 70);
  // Granted as A1003 and read as VioletBox: both keys lead to the same counter.
  EXPECT_EQ(UserData::GetItemNum(UserDataKey::VioletBox), 3);
  EXPECT_EQ(RecordManager::GetIntRecord("Hero", "DebrisEnd", 0), 5);
  EXPECT_EQ(RecordManager::GetIntRecord("TreasureCard", "Hero_End", 0), 5);
  EXPECT_EQ(UserData::GetHeroDebris(DW), 0);

  // Taking 5 from the 3 held stops at zero instead of going negative.
  UserData::DelItemNum(ItemKey::A1003, 5);
  EXPECT_EQ(UserData::GetItemNum(ItemKey::A1003), 0);
  EXPECT_THROW(UserData::AddReward({"A99", 1, RewardType::Hero}, OutputWay::SignIn), Error);
}

TEST_F(UserDataTest, StarsGiveTheLevelAndTier) {
  // The columns are score, level, stars within the level, stage and stars per level. A level takes
  // 5 stars up to level 60 and 7 after it, so 580 = 60 * 5 + 40 * 7 is a full level 100. A full
  // level doesn't roll over until the next star: 5 is still level 1, 6 is level 2. Ten levels make
  // a stage.
  const std::array<int, 5> cases[] = {{0, 1, 0, 1, 5},    {5, 1, 5, 1, 5},    {6, 2, 1, 1, 5},     {51, 11, 1, 2, 5},
                                      {300, 60, 5, 6, 5}, {301, 61, 1, 7, 7}, {580, 100, 7, 10, 7}};
  for (const auto& standing : cases) {
    saved::GameStar().Set(standing[0]);
    EXPECT_THAT(standing, testing::ElementsAre(UserData::GetScore(), UserData::GetLevel(), UserData::GetNowStar(),
                                               UserData::GetStage(), UserData::GetStartNum()));
  }
  UserData::DelScore(1000);
  EXPECT_EQ(UserData::GetScore(), 0);
}

TEST_F(UserDataTest, StatsComeFromEachUnitsOwnColumn) {
  EXPECT_EQ(UserData::GetLifeByProfession(Giant, 9, true), DataSoldierLife::Row(9).Float(SoldierLifeType::LifeGiant));
  // The column for End bears another name, AttackGLB, so the profession's name alone doesn't lead
  // to it.
  EXPECT_EQ(UserData::GetAttackByProfession(End, 9, true), DataHeroAttack::Row(9).Float(HeroAttackType::AttackGLB));
  EXPECT_EQ(UserData::GetLifeByProfession(DW, 9, false), DataAI_Life::Row(9).Float(AI_LifeType::LifeDW));
  EXPECT_FLOAT_EQ(UserData::GetUpCoinByProfession(LB, 10), 19 * DataHeroConfig::Row(6).Float(HeroConfigType::Gold));
}

TEST_F(UserDataTest, TheDayFollowsTheServersClockOnceThatIsKnown) {
  EXPECT_EQ(UserData::GetDay(), "");
  // The difference is subtracted from the device's clock, so a negative one puts the server ahead:
  // 12:00 on the 15th plus 13 hours is 01:00 on the 16th. The 0.9 must not show up in the
  // whole-second timestamp.
  GameData::Instance().networkTimeDifference = -13 * 3600 - 0.9;
  GameData::Instance().initGameTime = true;
  EXPECT_EQ(UserData::GetDay(), "2024-03-16");
  EXPECT_EQ(UserData::GetTimeStamp(), unixSeconds + 13 * 3600);
}

TEST_F(UserDataTest, TimeAwaySurvivesARestartAndPaysForTwoHoursAtMost) {
  EXPECT_EQ(UserData::GetOfflineTime(), 0);
  UserData::SetOfflineTime();
  unixSeconds += 90;
  Restart();
  EXPECT_EQ(UserData::GetOfflineTime(), 90);
  unixSeconds -= 1000;
  EXPECT_EQ(UserData::GetOfflineTime(), 30);

  // Pays 25 for every full minute, so 59 seconds earn nothing and 90 earn 25. From 7200 seconds on
  // it stays at 120 minutes, or 3000 gold.
  for (const auto& [seconds, minutes] : {std::pair{59, 0}, {90, 1}, {7199, 119}, {7200, 120}, {3 * 86400 + 60, 120}}) {
    GameData::Instance().OfflineTime = seconds;
    EXPECT_EQ(UserData::GetOfflineGold(), 25 * minutes);
  }
}

TEST_F(UserDataTest, LoginsAreCountedByDay) {
  // The hours add up: logins at 12:00 and 13:00 on one day, then 13:00 on the next, where the day
  // total rises and today's count starts again at 1.
  for (const auto& [hoursLater, days, today] : {std::tuple{0, 1, 1}, {1, 1, 2}, {24, 2, 1}}) {
    unixSeconds += hoursLater * 3600;
    UserData::SetLoginTime();
    EXPECT_EQ(std::pair(UserData::GetTotalLoginDay(), UserData::GetTodayLoginCount()), std::pair(days, today));
  }
  EXPECT_EQ(UserData::GetRegisterTime(), "2024-03-15 12:00:00");
  // This is the login before the current one, which took place on the 16th.
  EXPECT_EQ(UserData::GetLastLoginTime(), "2024-03-15 13:00:00");
}

}  // namespace
}  // namespace game
