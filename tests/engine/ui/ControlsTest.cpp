/*
 * Drives toggles, a slider, text fields, a dropdown and a joystick with queued input, then checks
 * their values and what they report. Input takes effect when a frame runs: the pointer helpers run
 * frames themselves, while keys and text queued directly need RunFrames or a later tap first.
 */
#include "engine/ui/ControlTest.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

using namespace engine;
using testing::ElementsAre;

namespace {

TEST_F(ControlTest, AToggleGroupKeepsOneOnAndTellsTheOldOneFirst) {
  Show(R"(<Row class="ToggleGroup">
            <Toggle name="a" isOn="true" size="100"><Node field="onLook"/></Toggle><Toggle name="b" size="100"/>
          </Row>)");
  std::vector<std::string> changes;
  for (const auto& toggle : The<ToggleGroup>()->Toggles()) {
    toggle->onValueChanged.Add([&, toggle](bool on) { changes.push_back(Str(toggle->GetNode().Name(), on)); });
  }
  Tap(MiddleOf("b"));
  Tap(MiddleOf("b"));
  EXPECT_FALSE(At("onLook")->IsActive());
  At("a")->Get<Toggle>()->SetOn(true);
  EXPECT_THAT(changes, ElementsAre("aFalse", "bTrue", "bFalse", "aTrue"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsLimits) {
  Show(
      R"(<Slider size="200 40" maxValue="10" wholeNumbers="true"><Image field="fill"/><Node field="handle"/></Slider>)");
  const auto slider = The<Slider>();
  // The slider spans -100 to 100, so 43 means 143 / 200 * 10 = 7.15, rounded to 7; the handle then
  // sits at -100 + 0.7 * 200 = 40.
  Tap({43, 0});
  EXPECT_EQ(slider->Value(), 7);
  EXPECT_THAT(MiddleOf("handle"), IsAbout(40, 0));
  Drag({0, 0}, {300, 0});
  EXPECT_EQ(The<Image>()->Fill(), 1);
  // NaN fails every ordered comparison, so a plain clamp could let it through; the slider must
  // fall back to 0.
  slider->SetValue(std::nanf(""));
  EXPECT_EQ(slider->Value(), 0);
  slider->SetInteractable(false);
  EXPECT_TRUE(HitTest(Canvas::kDesignSize / 2.0F).empty()) << "A progress bar must not block a list's drags";
}

TEST_F(ControlTest, AnInputFieldEditsWholeCharactersWithinItsLimit) {
  Show(R"(<InputField size="400 70" limit="4"/>)");
  const auto field = The<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](const std::string& text) { ended.push_back(text); });
  GetDevice().getClipboard = [] { return "x\nyz!"; };
  Tap({0, 0});
  InputQueue::CommitText("赵");
  InputQueue::ComposeText("yun");
  // While a composition is open, Backspace must leave the committed character alone. The label
  // shows both parts, GetText just the committed one.
  InputQueue::PressKey(KeyCode::Backspace);
  RunFrames();
  EXPECT_EQ(field->GetText(), "赵");
  EXPECT_EQ(At("Label")->Get<Text>()->GetText(), "赵yun");

  InputQueue::CommitText("云");
  // Backspace removes the character before the caret, then the paste loses its line break and is
  // cut to the three places left: "xyz" goes in, "!" does not.
  for (const KeyCode key : {KeyCode::Left, KeyCode::Backspace, KeyCode::Paste}) InputQueue::PressKey(key);
  Tap({0, 300});
  InputQueue::PressKey(KeyCode::Backspace);
  RunFrames();
  EXPECT_THAT(ended, ElementsAre("xyz云"));
  EXPECT_EQ(field->GetText(), "xyz云");
}

TEST_F(ControlTest, AFieldTakesOnlyWhatItCanShowAndCountsCharactersAsTheyAreSeen) {
  Show(R"(<InputField size="400 70" limit="3"/>)");
  const auto field = The<InputField>();
  Tap({0, 0});
  InputQueue::CommitText("\U0001F600\u202E\u200B\u0085\u00A0\u3164赵");
  // A letter and its combining mark fill one place, so x would be the fourth and is refused.
  // Backspace and Left below treat such a pair as one, too.
  InputQueue::CommitText("e\u0301か\u3099x");
  RunFrames();
  EXPECT_EQ(field->GetText(), "赵e\u0301か\u3099");
  InputQueue::PressKey(KeyCode::Backspace);
  InputQueue::PressKey(KeyCode::Left);
  InputQueue::CommitText("云 ");
  RunFrames();
  EXPECT_EQ(field->GetText(), "赵云e\u0301");
  field->SetText("ab\u0301c\u0301d");
  EXPECT_EQ(field->GetText(), "ab\u0301c\u0301");
}

TEST_F(ControlTest, TheKeysTypedIntoAFieldAreTheFieldsAlone) {
  Show(R"(<InputField size="400 70"/>)");
  Tap({0, 0});
  InputQueue::PressKey(KeyCode::W);
  InputQueue::PressKey(KeyCode::Escape);
  InputQueue::ReleaseKey(KeyCode::Escape);
  RunFrames();
  EXPECT_FALSE(InputField::Editing());
  EXPECT_FALSE(Input::KeyWentDown(KeyCode::Escape)) << "The Esc that ends the typing must not go back as well";
  // W has not been released, yet it was typed into the field and must not steer.
  EXPECT_THAT(Input::Axis(), IsAbout(0, 0));

  InputQueue::PressKey(KeyCode::Escape);
  RunFrames();
  EXPECT_TRUE(Input::KeyWentDown(KeyCode::Escape));
}

TEST_F(ControlTest, ANumberFieldTakesOnlyANumber) {
  Show(R"(<InputField size="400 70" kind="decimal"/>)");
  Tap({0, 0});
  // Kept are the leading minus, 1, the first point, 5 and 0; the letter, the second minus and the
  // second point are dropped.
  InputQueue::CommitText("-1a-.5.0");
  RunFrames();
  EXPECT_EQ(The<InputField>()->GetText(), "-1.50");
}

TEST_F(ControlTest, ADropdownOpensOnScreenAndClosesOnAChoice) {
  Show(R"(<Dropdown pos="0 -580" size="300 70" options="a|b|c"><Text name="caption"/></Dropdown>)");
  Tap({0, -580});
  Tap(MiddleOf("Option2"));
  EXPECT_EQ(The<Dropdown>()->Value(), 2);
  EXPECT_EQ(At("caption")->Get<Text>()->GetText(), "c");
  EXPECT_FALSE(At("Option2"));
}

TEST_F(ControlTest, AJoystickFloatsToTheFingerAndReportsEveryFrame) {
  Show(
      R"(<Joystick stretch="both" range="100"><Node field="base" pos="0 -400"><Node field="knob"/></Node></Joystick>)");
  const auto stick = The<Joystick>();
  List<Vec2> reports;
  stick->onValueChanged.Add([&](Vec2 direction) { reports.push_back(direction); });
  Press({100, 100});
  Move({150, 100});
  // Switching the stick off and on between frames must neither lose the grip nor move its centre:
  // 300 units up from the press still report (0, 1), cut from 3 by the range of 100.
  stick->SetEnabled(false);
  stick->SetEnabled(true);
  Move({100, 400});
  Release({100, 400});
  EXPECT_THAT(MiddleOf("knob"), IsAbout(0, -400));
  InputQueue::PressKey(KeyCode::Left);
  RunFrames();
  EXPECT_THAT(reports, ElementsAre(IsAbout(0, 0), IsAbout(0.5F, 0), IsAbout(0, 1), IsAbout(0, 0), IsAbout(-1, 0)));
}

}  // namespace
