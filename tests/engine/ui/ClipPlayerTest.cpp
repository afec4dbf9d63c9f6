/*
 * Plays clips built from markup and checks the nodes, events and completions that result. The
 * constructor makes one player with two clips and a skin. Both of its callbacks write to the same
 * string, so their relative order can be compared.
 */
#include "engine/ui/ClipPlayer.h"

#include "engine/ui/ControlTest.h"

using namespace engine;

namespace {

class ClipPlayerTest : public ControlTest {
 protected:
  ClipPlayerTest() {
    Show(R"(<ClipPlayer whenDone="hide">
              <Text name="lid" pos="10 0"/>
              <Clip name="drop" length="0.1">
                <Event time="0.1" name="landed"/><Event time="0" name="falls"/>
              </Clip>
              <Clip name="open">
                <Track node="lid" offset="0: 0 0; 1 in-quad: 0 100" text="0: shut; 0.9: open"/>
                <Track node="lid" property="alpha"><Key time="0" value="1"/><Key time="1" value="0"/></Track>
              </Clip>
              <Skin name="gold"><Track node="lid" color="#ff0"/></Skin>
            </ClipPlayer>)");
    player = The<ClipPlayer>();
    player->onEvent.Add([this](const std::string& name) { heard += name + " "; });
    player->onComplete.Add([this](const std::string& name) { heard += name + "! "; });
  }

  Ref<ClipPlayer> player;
  std::string heard;
};

TEST_F(ClipPlayerTest, TracksBlendBetweenKeysOverASkin) {
  player->SetSkin("gold");
  player->Play("open");
  RunSeconds(0.5F);
  // Halfway, in-quad gives 0.5 * 0.5 * 100 = 25, added to the lid's own position of 10 0. Text is
  // not blended: "shut" holds until the next key at 0.9.
  EXPECT_THAT(MiddleOf("lid"), IsAbout(10, 25));
  EXPECT_NEAR(The<Text>()->Alpha(), 0.5, 0.001);
  EXPECT_EQ(The<Text>()->GetColor().b, 0);
  EXPECT_EQ(The<Text>()->GetText(), "shut");
}

TEST_F(ClipPlayerTest, ALongFrameSkipsNoEventAndRepeatsNone) {
  player->Play("drop", true);
  GetRuntime().Frame(0.25F);
  GetRuntime().Frame(0.01F);
  // 0.25 seconds hold two rounds of 0.1 and half a third, whose event at 0 has passed; the next
  // 0.01 reaches nothing new.
  EXPECT_EQ(heard, "falls landed drop! falls landed drop! falls ");
}

TEST_F(ClipPlayerTest, ACallbackCanStartTheNextClip) {
  // Runs after the fixture's own callback, so "drop!" is written first. Starting "open" here must
  // also keep whenDone from hiding the player too early.
  player->onComplete.Add([this](const std::string&) {
    if (player->Current() == "drop") player->Play("open");
  });
  player->Play("drop");
  RunSeconds(2);
  EXPECT_EQ(heard, "falls landed drop! open! ");
  EXPECT_THAT(MiddleOf("lid"), IsAbout(10, 100));
  EXPECT_FALSE(player->IsActive());
}

TEST_F(ClipPlayerTest, AMistakeNamesItsLine) {
  const auto build = [] { Build("<ClipPlayer><Clip name='a'>\n<Track wobble='1'/></Clip></ClipPlayer>"); };
  EXPECT_THAT(build, testing::ThrowsMessage<Error>(testing::ContainsRegex(":2: .*wobble")));
}

}  // namespace
