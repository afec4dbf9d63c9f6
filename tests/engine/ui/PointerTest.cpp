/*
 * Follows pointer and key input from the queue to the components that receive it. PressLog writes
 * down callbacks in the order they arrive, and Take empties it, so a check sees just what came
 * since the last one. Other tests read the hit list, the faults of a click handler and the key
 * state after a frame.
 */
#include "engine/ui/ControlTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class PressLog final : public Component, public PressListener {
 public:
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  std::string Take() { return std::exchange(heard, {}); }

 private:
  std::string heard;
};

using PointerTest = ControlTest;

TEST_F(PointerTest, OnlyAPressThatEndsOnItsControlClicks) {
  Show(R"(<Node name="control" size="100"><Image solid="true" hit="true" size="40"/></Node>
          <ScrollView pos="0 400" size="200"><Node name="row" size="200 900"/></ScrollView>)");
  const auto control = At("control")->Add<PressLog>(), row = At("row")->Add<PressLog>();
  // The press lands on the image inside, and must reach the listener on the control around it.
  Tap({0, 0});
  EXPECT_EQ(control->Take(), "down up click ");
  Drag({0, 0}, {200, 0});
  EXPECT_EQ(control->Take(), "down exit up ");
  Drag({0, 380}, {0, 440});
  EXPECT_EQ(row->Take(), "down up exit ") << "The scroll view takes the drag";

  Press({0, 0});
  // Disabling input ends the press with up and exit but no click, and the release and tap that
  // follow must add nothing.
  Input::SetEnabled(false);
  Release({0, 0});
  Tap({0, 0});
  EXPECT_EQ(control->Take(), "down up exit ");
}

TEST_F(PointerTest, TheHitTestFollowsSortingMasksAndGroups) {
  Show(R"(<Node name="raised" class="Button SortOverride" sortOrder="5" size="100"/>
          <Node class="Button" name="plain" size="100"/>
          <Image name="picture" solid="true" size="100"/>
          <Image name="cover" solid="true" hit="true" size="100"/>
          <Node class="Button" name="flat" size="100" scale="0"/>
          <AlphaGroup blocksInput="false"><Node class="Button" name="ghost" size="100"/></AlphaGroup>
          <ClipMask pos="300 0" size="50">
            <Node class="Button" name="cut" pos="-300 0" size="100"/>
            <Node name="escaped" class="Button SortOverride" sortOrder="-1" pos="-300 0" size="100"/>
          </ClipMask>)");
  // Front to back. Missing are the picture, which has no hit attribute, the flat button with scale
  // 0, the ghost in a group that blocks no input, and the cut one outside its mask. SortOverride
  // lifts the escaped button out of that mask.
  std::vector<std::string> names;
  for (const auto& hit : HitTest(Canvas::kDesignSize / 2.0F)) names.push_back(hit->Name());
  EXPECT_THAT(names, ElementsAre("raised", "cover", "plain", "escaped"));
}

TEST_F(PointerTest, AFailingHandlerLeavesThePointerWorking) {
  Show(R"(<Node class="Button" size="100"/>)");
  The<Button>()->onClick.Add([] { Fail("broken"); });
  Tap({0, 0});
  Tap({0, 0});
  // Two faults show that the second tap still clicked after the first had thrown.
  EXPECT_EQ(Faults::Take().size(), 2U);
}

TEST_F(PointerTest, AKeyGoesDownOnceHoweverShortOrLongItIsHeld) {
  InputQueue::PressKey(KeyCode::Escape);
  // Released before a frame runs, the key must still count as gone down in the next one.
  InputQueue::ReleaseKey(KeyCode::Escape);
  InputQueue::PressKey(KeyCode::W);
  RunFrames();
  EXPECT_TRUE(Input::KeyWentDown(KeyCode::Escape));
  // Pressing a key that is already held is not a new press, though the axis keeps following it.
  InputQueue::PressKey(KeyCode::W);
  RunFrames();
  EXPECT_FALSE(Input::KeyWentDown(KeyCode::Escape) || Input::KeyWentDown(KeyCode::W));
  EXPECT_THAT(Input::Axis(), IsAbout(0, 1));
}

}  // namespace
