// The lobby guide as a new player meets it on a phone, where each step is also reported.

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Starts without a preset, so the lobby opens as for a new player. Reported drains the tracking
// calls, which is why each check sees only the steps since the one before.
class LobbyGuide : public GameTest {
 protected:
  LobbyGuide() : GameTest({.sandbox = true, .platform = PlatformKind::Android}) { Do("until scene LevelScene 20"); }

  /// The guide's steps reported since the last call, as (id, name).
  std::vector<std::pair<int, std::string>> Reported() {
    std::vector<std::pair<int, std::string>> steps;
    // A call's body holds the event's name first and its fields second; events other than the
    // guide's are passed over.
    for (const Json calls = Do("requests track"); const Json& call : calls.Items()) {
      const Json& event = call["body"];
      if (event[0].AsString() == "guide") {
        steps.emplace_back(event[1]["guide_id"].AsInt(), event[1]["guide_name"].AsString());
      }
    }
    return steps;
  }

  void Tap(const std::string& control, int index = 0) {
    Do("until control " + control + " 5");
    Do(Str("tap ", control, " ", index));
  }
};

TEST_F(LobbyGuide, ReportsTheFirstFightAndEachFollowerStepOnce) {
  Do("wait 1");
  EXPECT_THAT(Reported(), ElementsAre(Pair(13, "开始新手关")));

  // Skips the first fight: with the lobby guide done, level 2 and coins for both rows, the restart
  // goes straight to the followers' steps.
  saved::LobbyGuided().Set(true);
  while (UserData::GetLevel() < 2) saved::GameStar().Add(1);
  UserData::SetCoin(1e6);
  Restart();
  Do("until scene LevelScene 20");
  Do("wait 1");
  EXPECT_THAT(Reported(), ElementsAre(Pair(14, "点击小兵界面升级小兵")));
  Tap("MainBtn.OnClickBtn", 3);
  for (const int row : {0, 1}) Tap("UpSoldierBox.OnClickUpLevelByCoin", row);
  // The second purchase also brings up the step that leads back, so three reports arrive for two
  // taps.
  EXPECT_THAT(Reported(), ElementsAre(Pair(15, "点击此处升级长矛兵"), Pair(16, "点击此处升级弓箭手"),
                                      Pair(17, "点击此处返回对战界面")));
  Tap("MainBtn.OnClickBtn", 2);
  EXPECT_TRUE(saved::FollowerUpGuided().Get());

  Restart();
  Do("until scene LevelScene 20");
  Do("wait 1");
  // The finished guide is remembered, so a further start reports nothing.
  EXPECT_THAT(Reported(), IsEmpty());
}

}  // namespace
}  // namespace game
