/*
 * Plays matches through driver commands and checks how they end, in two ways. The WholeMatch tests
 * give each match a driver of its own through Play and judge the final report, while the MatchTest
 * tests stage a situation in the fixture's running game and read its shared objects directly. Team
 * and Player look into the fixture's teams list, so that list must be filled again after each
 * entry into a match.
 */
#include "MatchTest.h"

#include "engine/platform/Device.h"
#include "game/battle/match/CameraMovement.h"
#include "game/tables/DataManage.h"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;

/// How a match went, and the field at its end.
struct Outcome {
  Json battle;
  List<std::string> errors;
};

Outcome Play(const std::string& mode, std::uint64_t seed, bool autopilot) {
  drive::Options options;
  options.seed = seed;
  drive::Driver driver(options);
  driver.Do("enter " + mode);
  if (autopilot) driver.Do("autopilot on");
  driver.Do("until battle over 185");
  // Braced initialisers run from left to right, so errors raised by the report itself are
  // collected too.
  return {driver.Do("battle"), driver.TakeErrors()};
}

// Seeds run from 1 to matches, so a count can be repeated exactly. An error in one match fails the
// test but does not stop the rest.
int CountWins(const std::string& mode, int matches, bool autopilot) {
  int wins = 0;
  for (int seed = 1; seed <= matches; ++seed) {
    const Outcome outcome = Play(mode, seed, autopilot);
    EXPECT_THAT(outcome.errors, IsEmpty()) << mode << ", seed " << seed;
    wins += outcome.battle["won"].AsBool() ? 1 : 0;
  }
  return wins;
}

TEST(WholeMatch, AFairPlayerMostlyWinsAndAnIdleOneDoesNot) {
  EXPECT_GE(CountWins("training", 6, true), 3);
  EXPECT_EQ(CountWins("training", 3, false), 0);
}

TEST(WholeMatch, MeleesArePlayedOut) { EXPECT_GE(CountWins("melee", 3, true), 1); }

TEST(WholeMatch, TheSameSeedGivesTheSameMatch) {
  const Json first = Play("match", 7, true).battle;
  EXPECT_EQ(Play("match", 7, true).battle, first);
  // A different seed must change the report, or the equality above would prove nothing.
  EXPECT_NE(Play("match", 8, true).battle, first);
}

TEST_F(MatchTest, ComputerTeamsRecruitAndEliminateOneAnotherWithoutGettingStuck) {
  Do("enter training");
  // Player() reads this list, and EnterQuietly, which normally fills it, is not used here.
  teams = GameData::Instance().allTeam;
  Do("wait 1");
  Place(Player(), {-98, 0, -98});
  Player().SetWudiList(Player().characters, 100);

  int largest = 0;
  for (int round = 0; round < 6; ++round) {
    std::map<int, Vec3> starts;
    std::set<int> haveMoved;
    // The wait sits in the loop's step, so a round samples at seconds 0 to 9 and ends a second
    // after the last sample.
    for (int second = 0; second < 10; ++second, Do("wait 1")) {
      for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
        // try_emplace keeps the first position seen in the round, so the distance is measured from
        // there and not from the previous second.
        const Vec3 start = starts.try_emplace(team->teamIndex, team->Position()).first->second;
        if (Distance(start, team->Position()) > 3 || team->attackTarget) haveMoved.insert(team->teamIndex);
        largest = std::max(largest, team->characters.Count());
      }
    }
    // Only teams still in the list are judged; an eliminated one may have stood still.
    for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
      EXPECT_TRUE(team->IsPlayer() || haveMoved.contains(team->teamIndex)) << "team " << team->teamIndex;
    }
  }
  EXPECT_GT(largest, 12);
  EXPECT_LT(GameData::Instance().allTeam.Count(), 9);
}

TEST_F(MatchTest, TheArenaShrinksInAnnouncedStepsUntilTheFinalRound) {
  Do("cell GameData A ScaleTime 8");
  Do("cell GameData A ScaleSize 10|10");
  EnterQuietly();
  const GameData& data = GameData::Instance();

  // EnterQuietly has already waited 0.5, so the checks fall at about 3.5, 13.5 and 20.5 seconds.
  // The two steps of 10 take the width from 200 to 190 and then 180.
  Do("wait 3");
  EXPECT_THAT(Texts(), Contains("5秒后开始缩小战场"));
  EXPECT_EQ(data.boxWidth, 200);
  Do("wait 10");
  EXPECT_NEAR(data.boxWidth, 190, 0.2);
  EXPECT_FALSE(data.isFinalRound);
  Do("wait 7");
  EXPECT_NEAR(data.boxWidth, 180, 0.2);
  EXPECT_TRUE(data.isFinalRound);
}

TEST_F(MatchTest, AtTimeOutPowerDecidesAndTiesRankAgainstThePlayer) {
  const struct {
    // Ranks count from 0, which is the win. With 2 recruits each, only team 5 ties and goes ahead,
    // giving 1; with none, all eleven rivals tie and the player comes last at 11.
    int playersRecruits, rivalsRecruits, rank;
  } cases[] = {{2, 1, 0}, {2, 2, 1}, {0, 0, 11}};
  Do("cell GameData A GameTime 5");
  Do("cell ConfigLevel A1 AITeamID 1|1");
  for (const auto& [playersRecruits, rivalsRecruits, rank] : cases) {
    EnterQuietly();
    Reinforce(Player(), playersRecruits);
    Reinforce(Team(5), rivalsRecruits);
    Do("until battle over 5");
    EXPECT_EQ(Do("battle")["won"].AsBool(), rank == 0);
    EXPECT_EQ(Do("battle")["rank"].AsInt(), rank);
    // EnterQuietly begins by waiting for LevelScene, so the next case needs the game back there.
    Do("change-scene LevelScene");
  }
}

TEST_F(MatchTest, TheThirdNetworkMissLosesARankedMatchEvenIfNotInARow) {
  EnterQuietly("match");
  // The misses are the first, third and fourth steps. The check at the top of the loop shows that
  // two misses, before the last step, are not yet a loss.
  for (const char* network : {"off", "on", "off", "off"}) {
    EXPECT_FALSE(GameView::Instance->isLose);
    Do(Str("network ", network));
    Do("wait 5");
  }
  EXPECT_TRUE(GameView::Instance->isLose);
  EXPECT_EQ(DataManage::Instance().iRanking, 11);
}

TEST_F(MatchTest, ALossClosesInSlowlyAndTurnsGrey) {
  EnterQuietly();
  Wipe(Player(), Team(2));
  Do("frames 70");
  const Camera& camera = *CameraMovement::instance->camera;
  EXPECT_EQ(Time::Scale(), 0.2F);
  // After 70 frames the view has narrowed by 9 * 70 / 80 = 7.875, from 21 to about 13.1.
  EXPECT_NEAR(camera.viewSize, 21 - 9.0 * 70 / 80, 0.1);
  EXPECT_GT(camera.grey, 0.5);
}

TEST_F(MatchTest, EachKindOfGameEndsInItsOwnWindowAndAWinBeatsALateLoss) {
  const struct {
    const char* mode;
    bool wins;
    const char* window;
  } cases[] = {{"training", true, "GameEndWindow"},      {"match", false, "GameEndWindow"},
               {"activity1", false, "BattleLoseWindow"}, {"activity1", true, "ActivityWinWindow"},
               {"melee", false, "BattleLoseWindow"},     {"melee", true, "BattleWinWindow"}};
  Do("preset veteran");
  for (const auto& [mode, wins, window] : cases) {
    Do(Str("enter ", mode));
    Do("wait 0.5");
    teams = GameData::Instance().allTeam;
    // The rivals fall first, and the player is then wiped in winning cases as well, so the win has
    // to outlast the later loss.
    for (int number = 2; wins && number <= 12; ++number) Wipe(Team(number), nullptr);
    Wipe(Player(), nullptr);
    Do("wait 4");
    EXPECT_EQ(Do("windows"), Json::Array({window})) << mode;
    EXPECT_EQ(Time::Scale(), 1);
  }
}

TEST_F(MatchTest, LargeScreensAreDrawnAtTheDesignSize) {
  // An expected {0, 0} means that no resolution was requested. The others keep their shape while
  // covering 720 by 1280: 1080 by 2400 shrinks by 2/3, and 1536 by 2048 by 0.625.
  const std::pair<Vec2, Vec2> cases[] = {
      {{1080, 2400}, {720, 1600}}, {{1536, 2048}, {960, 1280}}, {{720, 1280}, {0, 0}}, {{600, 1024}, {0, 0}}};
  for (const auto& [screen, expected] : cases) {
    Vec2 requested{0};
    const Device real = GetDevice();
    GetDevice().screenSize = screen;
    GetDevice().requestResolution = [&requested](int width, int height, bool) { requested = {width, height}; };
    DesignResolution().Apply();
    // The callback refers to the local variable requested, so the real device must be back before
    // this pass ends.
    GetDevice() = real;
    EXPECT_EQ(requested, expected) << screen.x << " by " << screen.y;
  }
}

}  // namespace
}  // namespace game
