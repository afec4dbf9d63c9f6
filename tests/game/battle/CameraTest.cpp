/*
 * Builds a small scene from text for each case, lets its CameraMovement run for 1.5 seconds and
 * reads back where the rig ended. The rig is reached through the shared CameraMovement::instance,
 * so each case destroys its scene before the next one is built. Angles pass through Turn first, so
 * that -10 and 350 compare as equal.
 */
#include "engine/render/Camera.h"
#include "game/battle/match/CameraMovement.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Lt;

class CameraTest : public GameTest {
 protected:
  CameraTest() : GameTest({.scene = ""}) {}
};

/// In [0, 360).
float Turn(float degrees) { return std::fmod(std::fmod(degrees, 360.0F) + 360.0F, 360.0F); }

TEST_F(CameraTest, TheFollowViewHoldsItsPitchAndTheSideViewTiltsUpToItsOwn) {
  struct Case {
    const char* rig;
    // The bounds are pitches after folding, and yaw may be negative: -52 is compared as 308. A
    // tilted rig that starts at 0 must reach 37 to 38, while one that starts at 350 must stay
    // there.
    float startPitch, leastPitch, mostPitch, yaw, x;
  };
  // The target stands at x 10.
  for (const Case& each :
       {Case{R"(rotationForce="0.5")", 350, 35, 35, 5, 10}, Case{R"(rotationForce="0.5")", 10, 35, 35, 5, 10},
        Case{R"(isSetRotation="true" rotationy="-52" positionx="22")", 0, 37, 38, -52, 22},
        Case{R"(isSetRotation="true" rotationy="-52" positionx="22")", 37, 37, 38, -52, 22},
        Case{R"(isSetRotation="true" rotationy="-52" positionx="22")", 350, 350, 350, -52, 22}}) {
    const Ref<Node> scene =
        Prefab::FromText(Str(R"(<Node><Node field="CameraMovement.camTarget" pos="10 0 4"/>)",
                             R"(<CameraMovement rotation=")", each.startPitch, R"( 0 0" )", each.rig,
                             R"(><Camera field="CameraMovement.mainCamera"/>)", "</CameraMovement></Node>"))
            .Instantiate();
    Do("wait 1.5");
    const Node& rig = CameraMovement::instance->GetNode();
    const std::string story = Str(each.rig, " from ", each.startPitch);
    EXPECT_THAT(Turn(rig.Euler().x), AllOf(Ge(each.leastPitch - 0.01F), Lt(each.mostPitch + 0.01F))) << story;
    EXPECT_NEAR(Turn(rig.Euler().y), Turn(each.yaw), 0.01) << story;
    EXPECT_NEAR(rig.Position().x, each.x, 0.01) << story;
    scene->Destroy();
  }
}

}  // namespace
}  // namespace game
