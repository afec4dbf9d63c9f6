/*
 * Tests walking on a surface from which solid colliders are cut out. The fixture builds one field
 * and one agent at its west side; the tests then query the surface directly or give the agent a
 * goal, run frames and compare where it ends up.
 */
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavSurface.h"
#include "engine/physics/Physics.h"
#include "support/EngineTest.h"
#include "support/Found.h"

using namespace engine;

namespace {

/// A field with a house in the middle and a strip in the east that a fence cuts off.
class NavigationTest : public EngineTest {
 protected:
  NavigationTest() {
    // The field reaches from -30 to 30 and the house from -5 to 5. With the clearance of 1,
    // walkable ground begins at 6 from the middle and ends at 21 before the fence. The trigger and
    // the moving body must cut nothing out.
    Build(R"(<NavSurface extent="60 60" clearance="1">
               <BoxCollider name="house" extent="10 10"/>
               <BoxCollider name="fence" extent="0.1 60" pos="22 0 0"/>
               <CapsuleCollider radius="4" pos="-15 0 15" trigger="true"/>
               <Body class="CapsuleCollider" radius="3" pos="-15 0 -15"/>
             </NavSurface>)");
    agent = Build(R"(<NavAgent pos="-15 0 0" speed="10" stoppingDistance="1"/>)")->Get<NavAgent>();
  }
  Vec3 Position() const { return agent->GetNode().Position(); }

  Ref<NavAgent> agent;
};

TEST_F(NavigationTest, OnlyFixedSolidsAreCutOutOfTheSurface) {
  for (const Vec3& open : {Vec3(-15, 0, 15), Vec3(-15, 0, -15), Vec3(29, 0, 29)}) {
    EXPECT_EQ(NavSurface::SamplePosition(open, 2), open);
  }
  EXPECT_FALSE(NavSurface::SamplePosition({}, 2));
  // This point lies 3 beyond the edge, out of the search radius of 2.
  EXPECT_FALSE(NavSurface::SamplePosition({33, 0, 0}, 2));
  EXPECT_NEAR(Found(NavSurface::SamplePosition({4.5F, 0, 0}, 2)).x, 6, 0.3F);
}

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAndEndsInsideItsStoppingDistance) {
  const Vec3 goal(15, 0, 0);
  agent->SetDestination(goal);
  ASSERT_TRUE(agent->HasPath());
  // The straight way of 30 takes 3 seconds at speed 10; four leave time for the detour, and the
  // loop cannot hang.
  for (int frame = 0; frame < 4 * Time::TargetFrameRate() && agent->HasPath(); ++frame) {
    RunFrames();
    // 0.7 is less than the clearance, so a correct path keeps this sphere free.
    ASSERT_TRUE(Physics::OverlapSphere(Position(), 0.7F).empty());
  }
  EXPECT_FALSE(agent->HasPath());
  // The agent halts at its first step inside the stopping distance and does not walk on to the
  // goal.
  EXPECT_THAT(Distance(Position(), goal), testing::AllOf(testing::Lt(1), testing::Gt(0.6F)));
  EXPECT_LT(AngleBetween(agent->GetNode().Forward(), goal - Position()), 1);
}

TEST_F(NavigationTest, AGoalOutOfReachBecomesTheNearestPointWithin) {
  // In turn: inside the house, far off the field, and in the strip behind the fence.
  const std::pair<Vec3, Vec3> cases[] = {
      {{-4, 0, 1}, {-6, 0, 1}}, {{-900, 0, 3}, {-30, 0, 3}}, {{27, 0, 10}, {21, 0, 10}}};
  for (const auto& [goal, end] : cases) {
    EXPECT_TRUE(agent->SetDestination(goal));
    EXPECT_LT(Distance(agent->Destination(), end), 0.5F) << goal.x;
  }
  EXPECT_FALSE(agent->SetDestination(Vec3(NAN)));
}

TEST_F(NavigationTest, AStoppedAgentKeepsItsPathAndADisabledOneForgetsIt) {
  agent->SetDestination({-15, 0, 25});
  agent->isStopped = true;
  RunSeconds(1);
  agent->isStopped = false;
  RunSeconds(1);
  // Only the second that it was free counts: 10 of the 25 units.
  EXPECT_NEAR(Position().z, 10, 0.01F);

  agent->SetEnabled(false);
  EXPECT_FALSE(agent->IsOnMesh());
  EXPECT_FALSE(agent->SetDestination({}));
  // Against the house's wall, within the clearance, as a hand-driven vehicle may be left.
  agent->GetNode().SetPosition({5.1F, 0, 0});
  agent->SetEnabled(true);
  EXPECT_FALSE(agent->HasPath());
  EXPECT_TRUE(agent->IsOnMesh());
  agent->SetDestination({15, 0, 0});
  RunSeconds(0.5F);
  // Half a second at speed 10 from 5.1: it walks from where it was put, without first being moved
  // to the cut-out's edge.
  EXPECT_NEAR(Position().x, 10.1F, 0.01F);
}

TEST_F(NavigationTest, AgentsThatKeepApartDoNotEndOnTheSameSpot) {
  const std::string walker = R"(<NavAgent pos="-20 0 0" speed="10" keepsApart="true" radius="1"/>)";
  const auto one = Build(walker);
  const auto other = Build(walker);
  for (const auto& node : {one, other}) node->Get<NavAgent>()->SetDestination({-20, 0, 10});
  RunSeconds(3);
  // The gap is the sum of both radii.
  EXPECT_NEAR(Distance(one->Position(), other->Position()), 2, 0.05F);
}

}  // namespace
