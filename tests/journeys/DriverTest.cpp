/*
 * Drives a small purpose-built canvas through text commands such as tap, type, wait and lint, and
 * checks what comes back. The panel records which rows were tapped and raises an error from its
 * other handler, so the rows and the error log show where a tap ended up. The cover image stays
 * inactive until a test needs something in the way. The last test does without this canvas and
 * times real battles.
 */
#include "journeys/GameTest.h"

using namespace drive;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class DrivenPanel final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_HANDLERS(OnClickRow, OnClickRuin); }
  void OnClickRow(int row) { rows.push_back(row); }
  void OnClickRuin() { Fail("ruined"); }

  List<int> rows;
};

/// Hands every tap on to the control below it.
class DrivenMask final : public Component, public PressListener {
 public:
  void OnPointerClick(const PointerEvent& event) override {
    SendPointerEvent(HitTest(event.position)[1], PointerAction::Click, event);
  }
};

bool IsDrivenMask(const Node& cover, const Node&) { return cover.Peek<DrivenMask>() != nullptr; }

REGISTER_COMPONENT(DrivenPanel);
DRIVE_MASK(IsDrivenMask);
DRIVE_MONKEY_AVOIDS("DrivenPanel.OnClickRuin");

class DriverTest : public GameTest {
 protected:
  DriverTest() : GameTest({.scene = ""}) {}

  Ref<Node> canvas = Prefab::FromText(R"xml(
    <Canvas class="DrivenPanel">
      <ScrollView size="400"><Column>
        <Repeat count="30"><Node class="Button" size="400 100" onClick="OnClickRow($i)"/></Repeat>
      </Column></ScrollView>
      <Node class="Button" name="ruin" anchor="top-left" size="120 80" onClick="OnClickRuin"><Text text="毁"/></Node>
      <InputField name="entry" pos="0 -400" size="400 70"/>
      <Image name="cover" stretch="both" hit="true" active="false"/>
    </Canvas>)xml")
                         .Instantiate();
  Ref<DrivenPanel> panel = canvas->Get<DrivenPanel>();
};

TEST_F(DriverTest, ATapScrollsToItsControlAndOnlyAMaskLetsItThrough) {
  // Rows are 100 high in a view of 400, so row 25 has to be scrolled into sight. The indices run
  // from 0 to 29, which makes 30 absent.
  Do("tap DrivenPanel.OnClickRow 25");
  EXPECT_THAT(ErrorOf("tap DrivenPanel.OnClickRow 30"), HasSubstr("absent"));
  canvas->Find("cover")->SetActive(true);
  EXPECT_THAT(ErrorOf("tap DrivenPanel.OnClickRow"), HasSubstr("covered by"));
  // This image blocked the previous tap; once it carries DrivenMask, IsDrivenMask accepts it and
  // the tap reaches row 3.
  canvas->Find("cover")->Add<DrivenMask>();
  Do("tap DrivenPanel.OnClickRow 3");
  EXPECT_THAT(panel->rows, ElementsAre(25, 3));
}

TEST_F(DriverTest, TheTreeAndTapsCountWindowPixelsFromTheTop) {
  // The button is 120 by 80 on the canvas but 90 by 60 in the window, a scale of 0.75, so the tap
  // at 45 30 hits its centre.
  EXPECT_THAT(Do("tree").Dump(),
              HasSubstr(R"(ruin","rect":[0,0,90,60],"handler":"DrivenPanel.OnClickRuin","reachable":true)"));
  Do("tap 45 30");
  Restart();
  EXPECT_THAT(Do("errors").Dump(), HasSubstr("ruined")) << "A restart must not lose errors";
}

TEST_F(DriverTest, TypedTextCanBeReadBackAndLinted) {
  Do("type 常山 赵子龙");
  // Backspace counts characters, not bytes: two presses take off 子龙 and leave the space before 赵
  // alone.
  Do("key backspace 2");
  EXPECT_THAT(Texts("entry"), ElementsAre("常山 赵"));
  EXPECT_EQ(Do("lint").Count(), 0);
  canvas->Find("ruin")->SetAnchoredPosition({-60, 0});
  EXPECT_EQ(Do("lint")[0]["problem"], "off screen");
}

TEST_F(DriverTest, TheMonkeyAvoidsWhatItIsToldTo) {
  EXPECT_EQ(Do("monkey 60")["handlers"], Json::Array({"DrivenPanel.OnClickRow"}));
}

TEST_F(DriverTest, TimeRunsAtTheTargetRateAndBadCommandsFail) {
  const double start = Do("clock").AsDouble();
  Time::SetTargetFrameRate(30);
  Do("wait 2");
  // 2 seconds at 30 frames a second make 60 frames.
  EXPECT_EQ(Do("stats")["frames"], 60);
  EXPECT_NEAR(Do("clock +100").AsDouble(), start + 102, 0.001);
  for (const char* bad :
       {"fly", "wait", "wait soon", "scene 1", "focus maybe", "until scene Nowhere 1", "cell No A1 ID"}) {
    EXPECT_FALSE(driver.Answer(bad)["ok"].AsBool()) << bad;
  }
}

// The modes follow each other without a restart, so a second reading near 0 shows that the first
// battle's 3 seconds are not carried over.
TEST_F(GameTest, EveryBattleCountsItsOwnTime) {
  for (const std::string mode : {"training", "defence"}) {
    Do("enter " + mode);
    EXPECT_NEAR(Do("battle")["time"].AsDouble(), 0, 0.1) << mode;
    Do("wait 3");
    EXPECT_NEAR(Do("battle")["time"].AsDouble(), 3, 0.2) << mode;
  }
}

}  // namespace
