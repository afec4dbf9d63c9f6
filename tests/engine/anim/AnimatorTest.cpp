/*
 * Tests the animator through a small model written to disk and through two of the game's own
 * models. The fixture's listener gathers event names in one list, which EventsOver empties after
 * running the clock, so each expectation covers just the time since the last one. Posed checks the
 * other output, where a part's matrix carries a point.
 */
#include "engine/anim/Animator.h"

#include <fstream>

#include "engine/render/ModelData.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Animation : public EngineTest {
 protected:
  void Load(const std::string& layout) {
    animator = Build(layout)->Get<Animator>();
    animator->onEvent.Add([this](const std::string& name) { events.push_back(name); });
  }

  void LoadSample() {
    std::ofstream(dataFolder + "/sample.xml") << R"(<Model>
      <Part name="armR" pivot="1 0 0" mirror="x"><Part name="handR" pivot="2 0 0"><Box/></Part></Part>
      <Clip name="idle" loop="true"><Event time="0" name="breathe"/></Clip>
      <Clip name="hit" length="0.5" next="idle"><Event name="end"/><Event time="0.2" name="strike"/></Clip>
      <Clip name="slow" like="hit" length="1"/>
      <Clip name="wave"><Track part="armR" rotation="0: 0 0 0 | 1: 0 0 90"/><Event name="waved"/></Clip>
      <Clip name="other" like="wave" mirror="true"/>
    </Model>)";
    // The folder must be switched before Load, which builds the model by name from it.
    GetDevice().assetFolder = dataFolder;
    Load(R"(<Model model="sample" class="Animator"/>)");
  }

  std::vector<std::string> EventsOver(float seconds) {
    RunSeconds(seconds);
    return std::exchange(events, {});
  }

  Vec3 Posed(int part, Vec3 point) const {
    std::array<Mat4, 5> parts;
    animator->Pose(parts);
    return parts.at(part) * Vec4(point, 1);
  }

  Ref<Animator> animator;
  std::vector<std::string> events;
};

TEST_F(Animation, FiresEventsOnTimeWithNothingDrawn) {
  LoadSample();
  animator->Trigger("hit");
  // An unknown name must leave `hit` running: its strike still comes at 0.2 s.
  animator->Trigger("unknown");
  EXPECT_THAT(EventsOver(0.15F), IsEmpty());
  EXPECT_THAT(EventsOver(0.1F), ElementsAre("strike"));
  // This span runs from 0.25 s to 1.55 s. `hit` ends at 0.5 s, and `idle` breathes as it starts
  // and again when it loops a second later.
  EXPECT_THAT(EventsOver(1.3F), ElementsAre("end", "breathe", "breathe"));

  EXPECT_EQ(animator->ClipLength("slow"), 1);
  animator->speed = 2;
  // At double speed 0.15 s covers 0.3 s of `slow`. The strike, at 0.2 in `hit`, is not heard by
  // then because it moves with the doubled length.
  animator->Trigger("slow");
  EXPECT_THAT(EventsOver(0.15F), IsEmpty());
  // Nothing empties the list after this long frame, so the next line reports its events too.
  GetRuntime().Frame(0.3F);
  EXPECT_THAT(EventsOver(0.1F), ElementsAre("strike", "end", "breathe"));
}

TEST_F(Animation, ListenersMayChangeTheClipOrFail) {
  LoadSample();
  animator->speed = 100;
  const auto redirect = animator->onEvent.Add([this](const std::string& name) {
    // Switches clips in the middle of a step that, at speed 100, would pass the end of `hit`. The
    // rest of `hit` must then stay silent.
    if (name == "strike") animator->Trigger("wave");
  });
  animator->Trigger("hit");
  EXPECT_THAT(EventsOver(1), ElementsAre("strike", "waved"));

  animator->onEvent.Remove(redirect);
  // The fixture's listener has already noted the strike. The failure must become a fault and not
  // cost the later events.
  animator->onEvent.Add([](const std::string& name) { name == "strike" ? Fail("missed") : void(); });
  animator->speed = 1;
  animator->Trigger("hit");
  EXPECT_THAT(EventsOver(0.6F), ElementsAre("strike", "end", "breathe"));
  EXPECT_THAT(Faults::Take(), ElementsAre(testing::HasSubstr("missed")));
}

TEST_F(Animation, AHiddenModelComesBackInItsFirstClipAndIsSteppedOnce) {
  LoadSample();
  animator->Trigger("hit");
  for (const bool shown : {false, true, false, true}) animator->SetActive(shown);
  // Back in `idle` at time 0, the model breathes once. Stepped twice per frame it would cover 1.8
  // s and breathe again.
  EXPECT_THAT(EventsOver(0.9F), ElementsAre("breathe"));
  animator->SetActive(false);
  EXPECT_THAT(EventsOver(2), IsEmpty());
  animator->SetActive(true);
  EXPECT_THAT(EventsOver(0.1F), ElementsAre("breathe"));
}

TEST_F(Animation, PartsTurnAboutTheirPivotsAndCarryTheirChildren) {
  constexpr int kHandR = 2, kHandL = 4;
  LoadSample();
  animator->Trigger("wave");
  RunSeconds(2);
  // The hand lies 1 to the right of the arm's pivot at (1, 0, 0); a quarter turn puts it 1 above
  // that pivot. The clip lasts one second, so its last pose must hold.
  EXPECT_LT(Distance(Posed(kHandR, {2, 0, 0}), {1, 1, 0}), 0.001F);
  animator->Trigger("other");
  RunSeconds(2);
  EXPECT_LT(Distance(Posed(kHandR, {2, 0, 0}), {2, 0, 0}), 0.001F);
  // Mirrored, the left arm turns the other way about (-1, 0, 0), while the right one is back at
  // rest.
  EXPECT_LT(Distance(Posed(kHandL, {-2, 0, 0}), {-1, 1, 0}), 0.001F);
}

TEST_F(Animation, FollowersAndVehiclesRaiseTheEventsThatUnitsRelyOn) {
  const std::map<std::string, std::vector<std::string>> expected{{"attack", {"Shoot", "AttackEnd"}},
                                                                 {"left_attack", {"Shoot", "LeftAttackEnd"}},
                                                                 {"right_attack", {"Shoot", "RightAttackEnd"}},
                                                                 {"left_idle1", {"LeftIdle1End"}},
                                                                 {"left_idle2", {"LeftIdle2End"}},
                                                                 {"right_idle1", {"RightIdle1End"}},
                                                                 {"right_idle2", {"RightIdle2End"}},
                                                                 {"skill", {}}};
  for (const char* model : {"Role/ZuiHan", "Car/CarSedan"}) {
    Load(Str(R"(<Model class="Animator" model="CharactersMode/)", model, "\"/>"));
    for (const auto& [clip, names] : expected) {
      animator->Trigger(clip);
      EXPECT_EQ(EventsOver(animator->ClipLength(clip) + 0.05F), names) << model << " " << clip;
    }
    // The first model's listener writes to the same list, so it is silenced before the second is
    // loaded.
    animator->SetActive(false);
  }
}

}  // namespace
