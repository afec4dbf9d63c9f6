/*
 * Plays a fresh plain save up to level ten by taps, once steering and once standing still, within
 * 45 visits to the lobby. A visit first spends what the player has and then plays a match, while
 * counters gathered on the way feed both the recorded figures and the checks on pace.
 */
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "journeys/TappingPlayer.h"
#include "support/Knob.h"

namespace game {
namespace {

/// A player on a fresh save of the plain game. One who does not steer loses often, and so needs more life.
class NewPlayerJourneyTest : public TappingPlayer, public testing::WithParamInterface<bool> {
 protected:
  NewPlayerJourneyTest() : TappingPlayer({.seed = static_cast<std::uint64_t>(Knob("TEST_SEED", 1))}) {
    steers = GetParam();
  }
};

TEST_P(NewPlayerJourneyTest, AFreshSaveReachesLevelTenWithoutPaying) {
  constexpr int kMostMatches = 45;
  Do("until scene LevelScene 30");
  int levelsBought = LevelsBought(), upgradedAfter = 0, secondHeroAfter = kMostMatches;
  Settle();
  for (int visit = 0; visit < kMostMatches && UserData::GetLevel() < 10; ++visit) {
    ClaimWarSouls();
    if (saved::HeroPageUnlocked().Get()) TendHeroes();
    TendFollowers();
    // The old total is replaced while it is compared with the new one, so a visit that buys three
    // levels still counts once.
    if (std::exchange(levelsBought, LevelsBought()) < LevelsBought()) ++upgradedAfter;
    // Without a second hero the value stays at 45 and fails the limit of 10 below.
    if (HeroesOwned() > 1) secondHeroAfter = std::min(secondHeroAfter, matches);
    TurnTo(kMainPage);
    Tap("Main.PlayMatchGame");
  }
  RecordProperty("figures", Str(matches, " matches, upgrades after ", upgradedAfter, ", hero after ", secondHeroAfter));

  EXPECT_EQ(UserData::GetLevel(), 10);
  EXPECT_GE(UserData::GetCurLife(), UserData::gameLife);
  // After 20 matches, for example, at least 11 visits must have found new levels bought.
  EXPECT_GT(2 * upgradedAfter, matches);
  EXPECT_LE(secondHeroAfter, 10);
  for (const auto& flag : {saved::LobbyGuided(), saved::FollowerUpGuided(), saved::HeroPageUnlocked(),
                           saved::ShopUnlocked(), saved::DefenceGuided(), saved::SkillUpGuided()}) {
    EXPECT_TRUE(flag.Get()) << flag.record.text << " " << flag.key.text;
  }
  EXPECT_THAT(pressed, testing::IsSupersetOf({"ShopChestItem.OnClickFreeBtn", "SkillInfoWindow.OnClickUpLevelBtn"}))
      << "a guide was skipped";
}

INSTANTIATE_TEST_SUITE_P(Players, NewPlayerJourneyTest, testing::Bool(),
                         [](const auto& steers) { return steers.param ? "Steering" : "StandingStill"; });

}  // namespace
}  // namespace game
