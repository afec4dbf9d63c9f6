/*
 * Tests the physics queries, the trigger messages and the sliding of bodies. Queries are asked
 * directly and compared by node name. For triggers, Step runs a single physics phase and takes
 * what a Diary noted in it, so the order of messages within a step can be checked. For bodies, a
 * Driver moves its node in each step, and the tests look at where the solver lets it get.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Body.h"
#include "engine/physics/TriggerListener.h"
#include "support/EngineTest.h"
#include "support/Found.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Writes down what it hears: "+name" for an entry, "=name" for a stay and "-name" for an exit.
class Diary final : public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override {
    // Noted before the hook runs, so that a hook which throws does not lose the entry.
    Note("+", other);
    if (onEnter) onEnter(other);
  }
  void OnTriggerStay(Collider& other) override { Note("=", other); }
  void OnTriggerExit(Collider& other) override { Note("-", other); }

  List<std::string> heard;
  std::function<void(Collider&)> onEnter;

 private:
  void Note(const char* sign, const Collider& other) { heard.push_back(sign + other.GetNode().Name()); }
};

/// Moves its node by the same stride in each physics step.
class Driver final : public Component, public CollisionListener {
 public:
  void OnPhysicsStep() override { GetNode().SetPosition(GetNode().Position() + stride); }
  void OnCollisionStay(Collider& other) override { touched.insert(other.GetNode().Name()); }

  Vec3 stride{0};
  // A set, because a contact is told again in each step; names come out sorted and once.
  std::set<std::string> touched;
};

class PhysicsTest : public EngineTest {
 protected:
  // Makes a frame as long as a physics step, so that running frames or seconds runs a known number
  // of steps.
  PhysicsTest() { Time::SetTargetFrameRate(RoundToInt(1 / Time::kPhysicsStep)); }

  static Ref<Node> Unit(const std::string& name, const std::string& position) {
    return Build(
        Format(R"(<CapsuleCollider name="{0}" pos="{1}" trigger="true" physicsLayer="Character"/>)", name, position));
  }
  static Ref<Driver> Cart(const std::string& position, Vec3 stride) {
    auto driver =
        Build(Format(R"(<Body name="cart" class="CapsuleCollider" radius="1" pos="{0}"/>)", position))->Add<Driver>();
    driver->stride = stride;
    return driver;
  }
  static Ref<Diary> Zone(const std::string& attributes = "") {
    return Build(Format(R"(<CapsuleCollider radius="3" trigger="true" {0}/>)", attributes))->Add<Diary>();
  }
  static List<std::string> Names(const List<Ref<Collider>>& colliders) {
    List<std::string> names;
    for (const auto& collider : colliders) names.push_back(collider->GetNode().Name());
    return names;
  }
  /// What the diary hears in the next physics step.
  List<std::string> Step(const Ref<Diary>& diary) {
    detail::RunPhase(Phase::Physics);
    return std::exchange(diary->heard, {});
  }
};

TEST_F(PhysicsTest, OverlapsFollowShapeScaleAndLayerInTheOrderOfEnabling) {
  // Height does not count in overlaps: the rider is found from the ground although it is 40 up.
  const auto rider = Unit("rider", "2 40 0");
  Unit("corner", "2.9 0 2.9");
  // Scaled to a length of 20 and turned a quarter, the wall lies along x from 2 to 22, which
  // brings its end into the sphere.
  Build(R"(<BoxCollider name="wall" extent="1 1" scale="1 1 20" rotation="0 90 0" pos="12 0 0"/>)");
  Unit("near", "0 0 3.5");
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 3)), ElementsAre("rider", "wall", "near"));
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 3, ~Layers::Mask("Character"))), ElementsAre("wall"));
  // The sizes are half extents: turned by 45 degrees, the narrow box reaches 5 out and meets the
  // corner unit, 4.1 away.
  EXPECT_THAT(Names(Physics::OverlapBox({}, {0.2F, 1, 5}, FromEuler({0, 45, 0}))), ElementsAre("corner"));
  EXPECT_THAT(Names(Physics::OverlapBox({}, {0.2F, 1, 5}, FromEuler({0, 90, 0}))), ElementsAre("rider", "wall"));

  rider->SetActive(false);
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 3)), ElementsAre("wall", "near"));
  rider->SetActive(true);
  // Enabling anew puts the rider at the end of the order.
  EXPECT_THAT(Names(Physics::OverlapSphere({}, 3)), ElementsAre("wall", "near", "rider"));
  rider->SetPosition({50, 0, 0});
  RunFrames();
  EXPECT_THAT(Names(Physics::OverlapSphere({50, 0, 0}, 1)), ElementsAre("rider"));
}

TEST_F(PhysicsTest, ASphereCastStopsAtTheFirstSurfaceThatItDidNotStartIn) {
  // The casts start inside this trigger, which must not be hit.
  Zone();
  Build(R"(<BoxCollider name="edge" extent="100 2" pos="0 0 21" physicsLayer="Boundary"/>)");
  Build(R"(<BoxCollider name="hut" extent="2 2" pos="1.3 0 11"/>)");

  const auto grazed = Found(Physics::SphereCast({}, 0.5F, kForward * 7.0F, 200));
  // The hut's near corner is at (0.3, 0, 10). A sphere of radius 0.5 that passes 0.3 beside it
  // touches when it is 0.4 short, since 0.3, 0.4 and 0.5 form a right triangle: hence 9.6. The
  // direction's length of 7 must not scale the distance.
  EXPECT_LT(Distance(grazed.point, Vec3(0.3F, 0, 10)), 0.001F);
  EXPECT_NEAR(grazed.distance, 9.6F, 0.001F);
  EXPECT_EQ(Found(Physics::SphereCast({}, 0.5F, kForward, 200, Layers::Mask("Boundary"))).collider->GetNode().Name(),
            "edge");
  // Just short of the 9.6 needed.
  EXPECT_FALSE(Physics::SphereCast({}, 0.5F, kForward, 9.5F));
  EXPECT_FALSE(Physics::SphereCast({}, 0.5F, -kForward, 200));
  EXPECT_FALSE(Physics::SphereCast({}, 0.5F, Vec3(0), 200));
}

TEST_F(PhysicsTest, ARayFromAbovePassesOverThoseInFrontOfItsTarget) {
  Unit("front", "0 0 -5");
  Unit("target", "0 0 0");
  // The ray falls as fast as it advances: it is 6 high over the front unit, whose top is at 2, and
  // 1 high at the target.
  EXPECT_EQ(Found(Physics::Raycast({0, 11, -10}, {0, -1, 1}, 1000)).collider->GetNode().Name(), "target");
  EXPECT_FLOAT_EQ(Found(Physics::Raycast({0, 10, 0}, -kUp, 1000)).point.y, 2);
  // From 14 it is still 4 high at the target and misses both.
  EXPECT_FALSE(Physics::Raycast({0, 14, -10}, {0, -1, 1}, 1000));
}

TEST_F(PhysicsTest, AZoneHearsItsOccupantsComeStayAndGo) {
  const auto late = Unit("late", "9 0 0");
  const auto early = Unit("early", "1 0 0");
  Build(R"(<BoxCollider name="unheard"/>)");
  const auto zone = Zone(R"(detects="Character")");
  EXPECT_THAT(Step(zone), ElementsAre("+early", "=early"));
  late->SetPosition({3, 0, 0});
  // An entry is followed by a stay in the same step. Stays come in the order of enabling, so
  // `late`, which was built first, leads.
  EXPECT_THAT(Step(zone), ElementsAre("+late", "=late", "=early"));
  late->SetPosition({4, 0, 0});
  EXPECT_THAT(Step(zone), ElementsAre("-late", "=early"));

  // As a pool does with it.
  zone->SetActive(false);
  zone->SetActive(true);
  // Hiding the zone tells no exits, and its return tells the entry again.
  EXPECT_THAT(Step(zone), ElementsAre("+early", "=early"));
  early->SetActive(false);
  // A hidden occupant does count as gone and is told once.
  EXPECT_THAT(Step(zone), ElementsAre("-early"));
  EXPECT_THAT(Step(zone), IsEmpty());
}

TEST_F(PhysicsTest, AListenerMayChangeTheFieldOrFailWhileItIsBeingTold) {
  const auto zone = Zone();
  const auto first = Unit("first", "0 0 0");
  const auto hidden = Unit("hidden", "0 0 0");
  Unit("last", "0 0 0");
  zone->onEnter = [&](Collider& other) {
    // The rest runs for the first entry alone, in the middle of the step: one unit is hidden
    // before its turn, the unit being told of is destroyed, the field grows by a hundred zones,
    // and a query is made.
    if (first != &other.GetNode()) return;
    hidden->SetActive(false);
    first->Destroy();
    for (int count = 0; count < 100; ++count) Zone(R"(pos="50 0 0")");
    Physics::OverlapSphere({}, 100);
    Fail("oops");
  };
  // `hidden` is not told at all. `first` still gets its stay, so destruction does not reach the
  // step under way; after the frames below it is gone without an exit being noted.
  EXPECT_THAT(Step(zone), ElementsAre("+first", "+last", "=first", "=last"));
  EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("oops")));
  RunFrames();
  zone->heard.clear();
  EXPECT_THAT(Step(zone), ElementsAre("=last"));
}

TEST_F(PhysicsTest, ABodySlidesAlongSolidsAndThroughTriggers) {
  Build(R"(<BoxCollider name="wall" extent="200 0.1" pos="0 0 5"/>)");
  Build(R"(<BoxCollider name="side" extent="2 20" pos="32 0 0"/>)");
  Zone();
  // A stride of 3 would jump from 3 to 6 past the thin wall at 5, so a check of end positions
  // alone would miss it.
  const auto cart = Cart("0 0 0", {0.2F, 0, 3});
  RunSeconds(1);
  // The part of the stride into the wall is lost and the sideways part is kept.
  EXPECT_LT(Distance(cart->GetNode().Get<Body>()->Velocity(), Vec3(10, 0, 0)), 0.01F);
  EXPECT_THAT(cart->touched, ElementsAre("wall"));
  RunSeconds(3);
  // One radius short of each surface: 31 - 1 and 4.95 - 1.
  EXPECT_LT(Distance(cart->GetNode().Position(), Vec3(30, 0, 3.95F)), 0.01F);
  EXPECT_THAT(cart->touched, ElementsAre("side", "wall"));

  cart->stride = Vec3(0);
  // A jump is no drive: the cart must stay where it is put, although the wall lies between.
  cart->GetNode().SetPosition({0, 0, 30});
  RunFrames(2);
  EXPECT_EQ(cart->GetNode().Position(), Vec3(0, 0, 30));
}

TEST_F(PhysicsTest, AStandingBodyIsNotShovedByOneThatDrivesIntoIt) {
  const auto parked = Cart("0 0 5", Vec3(0));
  const auto moving = Cart("0 0 0", kForward * 0.2F);
  RunSeconds(1);
  EXPECT_NEAR(parked->GetNode().Position().z, 5, 0.001F);
  // Contact comes at the sum of the radii: 5 - 2. Unhindered, the cart would have gone on through.
  EXPECT_NEAR(moving->GetNode().Position().z, 3, 0.001F);
}

}  // namespace
