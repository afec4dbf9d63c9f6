/*
 * Checks which arena a battle is fought in and how its obstacles give way to the camera. The map
 * tests set the player's level through the stars, enter a mode and look for the arenas by name in
 * the scene. The fading test moves the player's car around one obstacle and reads its model's
 * alpha and static flag.
 */
#include "MatchTest.h"

#include "engine/physics/Physics.h"
#include "engine/render/Model.h"
#include "game/player/records/SharedRecords.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

constexpr std::array kMaps = {"Town", "Desert", "Snowfield", "Marsh"};

// Levels follow from stars, so this stores the score that the table asks for at that level.
void ReachLevel(int level) { saved::GameStar().Set(DataConfigLevelG::Row(level).Int(ConfigLevelGType::Score)); }

/// The maps whose arena the scene holds.
List<std::string> MapsInScene() {
  List<std::string> found;
  for (const char* map : kMaps) {
    if (Node::FindAnywhere(map)) found.push_back(map);
  }
  return found;
}

TEST_F(MatchTest, EachBandOfTenLevelsFightsOnItsOwnMapAndTheLastOneFromThirtyOneOn) {
  // Both ends of each band, such as 10 and 11, spread over several modes, since the mode must not
  // matter.
  const struct {
    int level;
    const char* mode;
    const char* map;
  } cases[] = {
      {1, "training", "Town"},     {10, "match", "Town"},      {11, "training", "Desert"},
      {20, "activity1", "Desert"}, {21, "match", "Snowfield"}, {30, "activity3", "Snowfield"},
      {31, "training", "Marsh"},   {95, "activity0", "Marsh"},
  };
  Do("until scene LevelScene 30");
  for (const auto& [level, mode, map] : cases) {
    ReachLevel(level);
    Do(Str("enter ", mode));
    // Comparing the whole list also catches the arena of the battle before if it was left in the
    // scene.
    EXPECT_EQ(MapsInScene(), List<std::string>{map}) << "level " << level << ", " << mode;
  }
  Do("enter melee");
  EXPECT_EQ(MapsInScene(), List<std::string>{}) << "the melee keeps its own field";
}

/// The model of the obstacle that stands at that place.
Ref<Model> ObstacleAt(Vec3 place) {
  // The tag is on the collider but the model sits on a node above it, hence the search through the
  // parents.
  for (const Ref<Collider>& collider : Physics::OverlapSphere(place, 0.5F)) {
    if (collider->Tag() == "Building") return collider->GetNode().GetInParent<Model>();
  }
  return {};
}

TEST_F(MatchTest, TheObstaclesBetweenTheCameraAndThePlayersCarFadeUntilItHasPassed) {
  EnterQuietly();
  // The camera looks along +z, so the tea house at (21, 51) stands in front of a car just beyond it.
  const Ref<Model> inFront = ObstacleAt({21, 0, 51}), aside = ObstacleAt({51, 0, -21});
  ASSERT_TRUE(inFront && aside);
  // Five units behind the obstacle as the camera sees it; z 40 further down is eleven in front.
  Place(Player(), {21, 0, 56});
  Do("wait 1");
  EXPECT_LT(inFront->Alpha(), 0.5F);
  EXPECT_FALSE(inFront->isStatic);
  EXPECT_EQ(aside->Alpha(), 1);
  EXPECT_TRUE(aside->isStatic);

  Place(Player(), {21, 0, 40});
  Do("wait 1");
  EXPECT_EQ(inFront->Alpha(), 1) << "a car in front of it is not hidden by it";
  EXPECT_TRUE(inFront->isStatic) << "back in the scenery's one batch";
}

}  // namespace
}  // namespace game
