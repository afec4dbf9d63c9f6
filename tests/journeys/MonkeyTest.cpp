/*
 * Lets the "monkey" command loose on four seeded saves, fresh or veteran, plain or sandbox, in two
 * runs with a day of game clock between them. A second test then brings about a negative diamond
 * balance and a screen without an exit, and checks that the command reports both as errors.
 */
#include "game/player/UserData.h"
#include "journeys/GameTest.h"

namespace {

using testing::HasSubstr;

struct Outing {
  const char* name;
  bool sandbox, veteran;
  std::uint64_t seed;
};

/// The monkey itself fails on a negative balance and on a screen without a way out.
class MonkeyTest : public GameTest, public testing::WithParamInterface<Outing> {
 protected:
  MonkeyTest() : GameTest({.sandbox = GetParam().sandbox, .seed = GetParam().seed}) {}
};

TEST_P(MonkeyTest, BreaksNothingOverTwoDays) {
  if (GetParam().veteran) Do("preset veteran");
  Do("monkey 500");
  Do("clock +86400");
  EXPECT_GT(Do("monkey 500")["handlers"].Items().size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(Seeded, MonkeyTest,
                         testing::Values(Outing{"FreshPlain", false, false, 1}, Outing{"VeteranPlain", false, true, 2},
                                         Outing{"FreshSandbox", true, false, 3},
                                         Outing{"VeteranSandbox", true, true, 4}),
                         [](const auto& each) { return each.param.name; });

TEST_F(GameTest, TheMonkeyNoticesADebtAndATrap) {
  Do("preset veteran");
  game::UserData::SetDiamond(-1);
  EXPECT_THAT(ErrorOf("monkey 1"), HasSubstr("diamonds is -1"));
  // The debt is cleared before the second half, as its error could otherwise be reported in place
  // of the missing way out.
  game::UserData::SetDiamond(0);
  Do("show UIMaskWindow");
  EXPECT_THAT(ErrorOf("monkey 1000"), HasSubstr("no way out of LevelScene"));
}

}  // namespace
