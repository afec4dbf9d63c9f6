/*
 * Opens each registered window twice, in a test of its own, and expects lint to report nothing
 * either time, so that leftovers from the first opening can show up in the second.
 */
#include "game/shell/windows/UIWindowBase.h"
#include "journeys/GameTest.h"

namespace {

class EveryWindow : public GameTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryWindow, OpensCleanlyTwice) {
  Do("until scene LevelScene 20");
  Do("preset veteran");
  for (int opening = 0; opening < 2; ++opening) {
    Do("show " + GetParam());
    Do("wait 1");
    EXPECT_EQ(Do("lint"), engine::Json::Array());
    Do("close-windows");
    Do("wait 0.5");
  }
}

INSTANTIATE_TEST_SUITE_P(All, EveryWindow, testing::ValuesIn(game::WindowRegistry::Names()),
                         [](const auto& each) { return each.param; });

}  // namespace
