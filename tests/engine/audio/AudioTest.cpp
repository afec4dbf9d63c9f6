/*
 * Checks which sounds are played, and when, through the last play time, the fault list and the
 * name of the current music.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <filesystem>

#include "support/EngineTest.h"
#include "support/Found.h"

using namespace engine;

namespace {

using AudioTest = EngineTest;

TEST_F(AudioTest, AMissingSoundIsReportedEvenWhenSwitchedOff) {
  Audio::SetEffectVolume(0);
  Audio::Play("button");
  Audio::Play("nothing");
  EXPECT_FALSE(Audio::LastPlayTime("button"));
  EXPECT_THAT(Faults::Take(), testing::ElementsAre(testing::HasSubstr("nothing")));
}

TEST_F(AudioTest, ABurstOfOneSoundIsHeardOnceAndADistantOneNotAtAll) {
  // Tilted 45 degrees from a height of 50, the listener looks at the ground at (100, 0, 0).
  // Measured from there, the second sound is 20 away and within range, and the origin is 100 away.
  // From the listener itself both would be too far.
  Build(R"(<AudioListener pos="100 50 -50" rotation="45 0 0" range="30"/>)");
  Audio::PlayAt("Recruit", {});
  EXPECT_FALSE(Audio::LastPlayTime("Recruit"));
  Audio::PlayAt("Recruit", {100, 0, 20});
  const float first = Found(Audio::LastPlayTime("Recruit"));
  RunFrames();
  Audio::Play("Recruit");
  EXPECT_EQ(Audio::LastPlayTime("Recruit"), first);
  RunSeconds(0.1F);
  Audio::Play("Recruit");
  EXPECT_GT(Audio::LastPlayTime("Recruit"), first);
}

TEST_F(AudioTest, EverySoundLoadsOnADeviceAndMusicCanComeBackDuringItsFade) {
  // Must precede OpenDevice: SDL's dummy driver needs no sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::OpenDevice();
  for (const auto& file : std::filesystem::directory_iterator(GetDevice().assetFolder + "/Audio")) {
    Audio::Play(file.path().stem().string());
  }
  Audio::PlayMusic("music");
  RunSeconds(1);
  Audio::StopMusic();
  EXPECT_EQ(Audio::MusicName(), "");
  RunSeconds(0.2F);
  Audio::PlayMusic("music");
  RunSeconds(1);
  EXPECT_EQ(Audio::MusicName(), "music");
}

}  // namespace
