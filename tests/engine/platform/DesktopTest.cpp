/*
 * Checks which language the desktop start takes from a locale's language and country codes, and
 * that starting without a display ends with exit code 1 and a message.
 */
#include "engine/platform/Desktop.h"

#include "support/EngineTest.h"

using namespace engine;

TEST(Desktop, ReadsTheLanguageFromTheLocale) {
  using enum DeviceLanguage;
  const std::tuple<const char*, const char*, DeviceLanguage> cases[] = {
      {"", "", ChineseSimplified}, {"C", "", ChineseSimplified}, {"zh", "HK", ChineseTraditional},
      {"en", "HK", English},       {"de", "DE", Other},
  };
  for (const auto& [language, country, expected] : cases) EXPECT_EQ(LanguageOfLocale(language, country), expected);
}

TEST(DesktopDeathTest, SaysSoWhenThereIsNoDisplay) {
  // Runs the statement in a fresh process of this binary, so the environment changes in `start` do
  // not reach the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto start = [] {
    setenv("SDL_VIDEODRIVER", "x11", 1);
    unsetenv("DISPLAY");
    std::_Exit(RunOnDesktop({.title = "Game"}));
  };
  EXPECT_EXIT(start(), testing::ExitedWithCode(1), "no display");
}
