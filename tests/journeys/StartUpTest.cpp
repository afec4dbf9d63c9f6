#include "engine/platform/HttpClient.h"
#include "game/battle/GameData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/server/ServerData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/Params.h"
#include "game/shell/scenes/MainScene.h"
#include "game/shell/scenes/TransitionManager.h"
#include "game/shell/widgets/Dragging.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

/// Answers the time requests with one text, and nothing else.
struct TimeServer final : HttpClient {
  void Start(std::weak_ptr<HttpTransfer> started) override {
    const auto transfer = started.lock();
    if (transfer->request.url == Params::time_url) transfer->response = HttpResponse{200, reply, ""};
  }
  void Poll() override {}

  std::string reply;
};

class StartUpTest : public GameTest {
 protected:
  void ReachLobby() {
    saved::LobbyGuided().Set(true);
    Do("until scene LevelScene 10");
    Do("wait 1");
    UIManager::CloseAllUI();
  }

  void LinkTimeServer() {
    Outside::Get().hasGameServer = true;
    GetDevice().http = server;
  }

  static std::string TimeReply(int secondsAhead) {
    return Json::Object({{"timestamp", DateTime::UtcNow().AddSeconds(secondsAhead).UnixMilliseconds()}}).Dump();
  }

  void StayAway(int seconds) {
    Do("focus off");
    driver.MoveClock(seconds);
    server->reply = TimeReply(0);
    Do("focus on");
    Do("frames 3");
  }

  std::shared_ptr<TimeServer> server = std::make_shared<TimeServer>();
};

TEST_F(StartUpTest, TheFirstStartsIdAndItsRecordsAreKept) {
  Do("wait 3");
  EXPECT_EQ(Scenes::ActiveName(), "MainScene") << "The lobby waits for the bar";
  ReachLobby();
  const std::string id = ServerData::Instance().openKey;
  EXPECT_EQ(id, "1710504000");
  UserData::SetDiamond(77);
  Do("frames 1");

  Restart(drive::Ending::Kill);
  ReachLobby();
  EXPECT_EQ(ServerData::Instance().openKey, id);
  EXPECT_EQ(UserData::GetDiamond(), 77);
}

TEST_F(StartUpTest, TheBackKeyOffersToQuitOnlyInTheLobby) {
  Do("key escape");
  EXPECT_TRUE(UIManager::OpenWindows().empty());
  ReachLobby();
  Do("key escape");
  Do("until control ExitGameWindow.OnClickExitGame 2");
  Do("tap ExitGameWindow.OnClickExitGame");
  EXPECT_TRUE(driver.HasQuit());
}

TEST_F(StartUpTest, AFailedLoginCanBeTriedAgain) {
  Do("frames 5");
  MainScene::Instance->ShowLoginError(100);
  Do("wait 0.5");
  Do("tap ChooseWindow.OnClickCancle");
  Do("until scene LevelScene 10");
  EXPECT_FALSE(UIManager::GetUI<ChooseWindow>());
}

TEST_F(StartUpTest, AMalformedTimeReplyIsRetriedAndTheNextOneStartsTheDay) {
  LinkTimeServer();
  server->reply = R"({"timestamp":"soon"})";
  ReachLobby();
  saved::MeleeCount().Set(3);
  EXPECT_FALSE(GameData::Instance().initGameTime);

  server->reply = TimeReply(DateTime::kSecondsPerDay);
  Do("wait 4.5");
  EXPECT_EQ(saved::RefreshDay().Get(), "2024-03-16");
  EXPECT_EQ(saved::MeleeCount().Get(), 0);

  saved::MeleeCount().Set(2);
  Do("wait 2");
  EXPECT_EQ(saved::MeleeCount().Get(), 2) << "A day starts once";
}

TEST_F(StartUpTest, OnlyALongAbsenceBootsAgain) {
  ReachLobby();
  LinkTimeServer();
  StayAway(300);
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");
  EXPECT_FALSE(UIManager::GetUI("OfflineRewardWindow"));
  StayAway(1801);
  Do("until scene MainScene 2");
}

TEST_F(StartUpTest, TheLobbyWarnsOfALostNetworkUntilTheFirstSceneChange) {
  ReachLobby();
  Do("network off");
  Do("wait 1.5");
  EXPECT_THAT(Texts(), testing::Contains("网络异常!"));

  Do("change-scene LevelScene");
  Do("wait 3");
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");
  EXPECT_FALSE(UIManager::GetUI<ChooseWindow>());
  EXPECT_EQ(DataManage::Instance().userName.Count(), 11);
}

TEST_F(StartUpTest, ATransitionDropsARequestMadeDuringIt) {
  Do("frames 1");
  const auto transition = Instantiate("UI/Common/Transition")->Get<TransitionManager>();
  transition->LoadSceneIn("LevelScene", {});
  transition->LoadSceneOut("LoadingScene");
  Do("frames 5");
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");
}

TEST_F(StartUpTest, ADragAcrossAnInnerListTurnsThePage) {
  const auto canvas = Prefab::FromText(R"(<Canvas sortOrder="900">
    <ScrollView class="PageView" page="0 0.5 1" direction="horizontal" size="720 1280"><Row><Repeat count="3">
      <ScrollView class="ScrollViewLayers" size="720 1280"><Node size="720 3000"/></ScrollView>
    </Repeat></Row></ScrollView></Canvas>)")
                          .Instantiate();
  Do("frames 2");
  Do("drag 500 400 100 420 0.3");
  Do("wait 2");
  EXPECT_NEAR(canvas->GetInChildren<ScrollView>()->NormalizedPosition().x, 0.5F, 0.01F);
}

}  // namespace
}  // namespace game
