/*
 * Drives whole starts of the game, from the boot scene to the lobby and into a match, and checks
 * what is kept, asked, fetched and retried on the way. The tests steer by text commands given to
 * Do, then read singletons, saved records, open windows and visible texts. ReachLobby brings a
 * boot to a lobby without windows. LinkTimeServer puts the fixture's fake server behind the
 * device's HTTP, and a test may change its answers between two waits, so that a retry meets a
 * different one.
 */
#include "engine/platform/HttpClient.h"
#include "game/battle/GameData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/server/ServerData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/Params.h"
#include "game/shell/scenes/MainScene.h"
#include "game/shell/scenes/TransitionManager.h"
#include "game/shell/widgets/Dragging.h"
#include "game/shell/widgets/PagedView.h"
#include "game/shell/windows/ChooseWindow.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/recharge/RechargeManager.h"
#include "game/tables/DataManage.h"
#include "game/tables/LanguageTable.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::HasSubstr;

/// Answers the time requests with one text, and others whose address holds a key of `pages`.
struct TimeServer final : HttpClient {
  // Answers within the call itself, which leaves Poll nothing to do. Pages are tried after the
  // time address and overwrite its answer, and when several keys match, the last in map order
  // wins. An address that matches nothing is left without a response. The caller must keep the
  // transfer alive during the call.
  void Start(std::weak_ptr<HttpTransfer> started) override {
    const auto transfer = started.lock();
    if (transfer->request.url == Params::time_url) transfer->response = HttpResponse{200, reply, ""};
    for (const auto& [part, body] : pages) {
      if (Contains(transfer->request.url, part)) transfer->response = HttpResponse{200, body, ""};
    }
  }
  void Poll() override {}

  std::string reply;
  std::map<std::string, std::string> pages;
};

class StartUpTest : public GameTest {
 protected:
  using GameTest::GameTest;

  // The guided record is set before the lobby loads. The second of waiting lets the windows that
  // open on arrival appear, so that closing them all leaves none to come up in the middle of a
  // test.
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

  // UtcNow follows the clock that the tests move: one day (86400 seconds) ahead of 2024-03-15
  // gives a reply dated 2024-03-16.
  static std::string TimeReply(int secondsAhead) {
    return Json::Object({{"timestamp", DateTime::UtcNow().AddSeconds(secondsAhead).UnixMilliseconds()}}).Dump();
  }

  // The reply is made after the clock has moved, so server and device agree on return; made
  // before, it would lag by the whole absence. It is served only if LinkTimeServer was called
  // first.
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
  // The id is the time of the first start as text: 1710504000 is 2024-03-15 12:00:00 UTC. The
  // clock has moved on by the second start, so an id made anew there would differ.
  EXPECT_EQ(id, "1710504000");
  UserData::SetDiamond(77);
  // A single frame is all that the game gets to store the 77 before it is killed.
  Do("frames 1");

  Restart(drive::Ending::Kill);
  ReachLobby();
  EXPECT_EQ(ServerData::Instance().openKey, id);
  EXPECT_EQ(UserData::GetDiamond(), 77);
}

class EnglishStartUpTest : public StartUpTest {
 protected:
  EnglishStartUpTest() : StartUpTest({.language = DeviceLanguage::English}) {}
};

// The boot caption is read before the login chooses the language, so a start shows it in the default one.
TEST_F(EnglishStartUpTest, TheBootCaptionIsInTheDefaultLanguageAndTheLobbyInTheDevices) {
  const auto loading = [](LanguageType language) { return DataLanguage::Row(LanguageKey::MS_Loading)[language]; };
  Do("frames 2");
  // Only the beginning is compared, which leaves room for whatever the caption shows after the
  // word.
  EXPECT_THAT(Texts(), testing::Contains(testing::StartsWith(loading(LanguageType::Chinese))));
  EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::StartsWith(loading(LanguageType::English)))));
  Do("until scene LevelScene 10");
  EXPECT_EQ(LanguageManager::CurrentLanguage, LanguageType::English);
  // This start follows a run that had already switched to English, and its caption is still the
  // default one.
  Restart();
  Do("frames 2");
  EXPECT_THAT(Texts(), testing::Contains(testing::StartsWith(loading(LanguageType::Chinese))));
}

// The same key is pressed twice: during the boot it must open nothing, in the lobby it must bring
// the window whose button quits.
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
  // The error is raised by hand in the middle of a normal boot. Cancelling its window has to lead
  // on to the lobby and leave no such window behind.
  MainScene::Instance->ShowLoginError(100);
  Do("wait 0.5");
  Do("tap ChooseWindow.OnClickCancle");
  Do("until scene LevelScene 10");
  EXPECT_FALSE(UIManager::GetUI<ChooseWindow>());
}

TEST_F(StartUpTest, AMalformedTimeReplyIsRetriedAndTheNextOneStartsTheDay) {
  LinkTimeServer();
  // The timestamp is text where a number is wanted, so the reply is valid JSON but no time. It
  // must be in place before the boot asks.
  server->reply = R"({"timestamp":"soon"})";
  ReachLobby();
  saved::MeleeCount().Set(3);
  EXPECT_FALSE(GameData::Instance().initGameTime);

  server->reply = TimeReply(DateTime::kSecondsPerDay);
  // The wait has to span a retry, which then finds the corrected reply. The new day shows in the
  // count of 3 falling to 0.
  Do("wait 4.5");
  EXPECT_EQ(saved::RefreshDay().Get(), "2024-03-16");
  EXPECT_EQ(saved::MeleeCount().Get(), 0);

  // A fresh count of 2 would be wiped if a later reply or tick started the same day again.
  saved::MeleeCount().Set(2);
  Do("wait 2");
  EXPECT_EQ(saved::MeleeCount().Get(), 2) << "A day starts once";
}

TEST_F(StartUpTest, AServerTimeOutsideTheGamesYearsIsRetried) {
  LinkTimeServer();
  // Two of these lie just outside the accepted years, the last day of 2023 and the first of 2100,
  // and two lie far off. Each gets its own wait, long enough for a retry to read it.
  const DateTime unlikely[] = {DateTime(1970, 1, 1), DateTime(2023, 12, 31), DateTime(2100, 1, 1),
                               DateTime(9000, 6, 1)};
  server->reply = R"({"timestamp":0})";
  ReachLobby();
  const std::string today = saved::RefreshDay().Get();
  for (const DateTime& time : unlikely) {
    server->reply = Json::Object({{"timestamp", time.UnixMilliseconds()}}).Dump();
    Do("wait 3.5");
    EXPECT_FALSE(GameData::Instance().initGameTime) << time.ToString("yyyy-MM-dd");
    EXPECT_EQ(saved::RefreshDay().Get(), today);
  }
  server->reply = TimeReply(3);
  Do("wait 3.5");
  EXPECT_TRUE(GameData::Instance().initGameTime);
  // The server is 3 seconds ahead, yet the difference must be within 1 of zero: so small a gap is
  // not taken over as a correction.
  EXPECT_NEAR(GameData::Instance().networkTimeDifference, 0, 1);
}

// Walks up to the limit: 300 seconds away change nothing, 1800 bring the reward window, and 1801
// lead back to the boot scene.
TEST_F(StartUpTest, OnlyALongAbsenceBootsAgain) {
  ReachLobby();
  LinkTimeServer();
  StayAway(300);
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");
  EXPECT_FALSE(UIManager::GetUI("OfflineRewardWindow"));
  StayAway(1800);
  EXPECT_TRUE(UIManager::GetUI("OfflineRewardWindow"));
  StayAway(1801);
  Do("until scene MainScene 2");
}

TEST_F(StartUpTest, AMatchGathersElevenOpponentsAndIsLostByStayingAway) {
  ReachLobby();
  LinkTimeServer();
  Do("change-scene GameScene Match");
  // Runs the game until the text is on screen, with a limit of 10 for each. Since time only moves
  // forward between the calls, the texts must turn up in the order listed.
  const auto shows = [this](const char* text) {
    return driver.RunUntil([&] { return List<std::string>(Texts()).Contains(text); }, 10);
  };
  for (const char* text : {"正在等待玩家加入2/12", "正在等待玩家加入12/12", "集合完毕", "2", "1"}) {
    EXPECT_TRUE(shows(text)) << text;
  }
  Do("until scene GameScene 1");
  // Twelve take part, so eleven names besides the player's own.
  EXPECT_EQ(DataManage::Instance().userName.Count(), 11);

  Do("wait 1");
  // An absence of 30 seconds is forgiven and one of 31 loses the match.
  StayAway(30);
  EXPECT_FALSE(DataManage::Instance().isGameOver);
  StayAway(31);
  EXPECT_TRUE(DataManage::Instance().isGameOver);
  EXPECT_EQ(DataManage::Instance().iRanking, 11);
}

TEST_F(StartUpTest, AFailingDailyResetDoesNotCostTheLaterOnes) {
  Do("frames 2");
  const Saved<int> taskScore{"DayTask", "TotalScore"};
  taskScore.Set(50);
  // Shows beforehand that this activity throws on its data. The daily reset then meets the same
  // kind of failure, must log it, and must still bring the task score from 50 to 0.
  EXPECT_THROW(DataRechargeActivity::Instance().InitNetData(""), Error);
  GameData::Instance().initGameTime = true;
  // Calling the tick directly runs the reset now, without waiting for a server time.
  GameEntry::Instance->UpdatePerSecond();
  EXPECT_THAT(Do("errors").Dump(), HasSubstr("Daily reset: "));
  EXPECT_EQ(taskScore.Get(), 0);
}

TEST_F(StartUpTest, TheResourceBarLeadsToLifeAndToTheShop) {
  ReachLobby();
  Do("preset veteran");
  Do("wait 3");
  // Clears what the preset and the wait have opened, so that the checks below see only the windows
  // shown here.
  Do("close-windows");
  Do("show LuckyDrawWindow");
  Do("tap TopBar.OnClickLife");
  EXPECT_TRUE(UIManager::GetUI("AddLifeWindow") && !UIManager::GetUI("LuckyDrawWindow"));
  Do("show LuckyDrawWindow");
  Do("tap TopBar.OnClickCoins");
  EXPECT_TRUE(UIManager::OpenWindows().empty());
  // Page 0 is the shop, the first value of Page in TappingPlayer.h.
  EXPECT_EQ(Scenes::Find<PagedView>()->GetPageNum(), 0);
}

TEST_F(StartUpTest, AnOnlineBootOffersAnUpdateAsksForConsentAndTakesTheAddressList) {
  LinkTimeServer();
  // Both answers are found by address: one offers a version far above the running one, the other
  // replaces the address of the rankings. The offer is declined and the consent given before the
  // boot goes on.
  server->pages = {{Params::update_version_url, R"({"version":"99.0.0","url":"https://store.invalid"})"},
                   {Params::server_url, R"({"getRankUrl":"https://ranks.invalid"})"}};
  Do("frames 2");
  MainScene::Instance->CheckVersionUpdate();
  Do("until control ChooseWindow.OnClickCancle 1");
  Do("tap ChooseWindow.OnClickCancle");
  Do("tap PrivacyWindow.OnClickAgree");
  Do("until scene LevelScene 10");
  EXPECT_EQ(Params::get_rank_url, "https://ranks.invalid");
  EXPECT_EQ(RecordManager::GetTempRecord(STR::Player, "isShowPrivacy", ""), "true");
}

class PhoneStartUpTest : public StartUpTest {
 protected:
  PhoneStartUpTest() : StartUpTest({.platform = PlatformKind::Android}) {}
};

// After two boots, a tick registered twice would count about 90 in 45 seconds. The session request
// must be missing after 45 seconds and present after 65, which only a single tick fits.
TEST_F(PhoneStartUpTest, ASecondBootDoesNotDoubleTheTick) {
  ReachLobby();
  Scenes::Load("MainScene");
  Do("frames 2");
  ReachLobby();
  GameData::Instance().initGameTime = true;
  Do("wait 45");
  EXPECT_THAT(Do("requests").Dump(), testing::Not(HasSubstr("play_session")));
  Do("wait 20");
  EXPECT_THAT(Do("requests").Dump(), HasSubstr("play_session"));
}

TEST_F(PhoneStartUpTest, TheAttributionQueryIsSentWithItsKeyAndLoggedWithout) {
  ReachLobby();
  LinkTimeServer();
  // The key is part of what the address must contain, so this answer reaches the game only if the
  // query really carries it.
  server->pages = {{"appkey=" + Params::TrackingAppKey, R"({"info":{"result":"organic"}})"}};
  const auto log = std::make_shared<std::string>();
  Logger::SetEnabled(true);
  // The listener shares ownership of the text, so it never writes to a dead string, and it is
  // taken off before the text is judged.
  Logger::SetListener([log](const std::string& text, LogLevel) { *log += text; });
  GameEntry::Instance->TrackingRegist();
  Do("frames 3");
  Logger::SetListener({});
  EXPECT_THAT(*log, testing::AllOf(HasSubstr("---Tracking url "), testing::Not(HasSubstr(Params::TrackingAppKey))));
  EXPECT_THAT(Do("requests").Dump(), HasSubstr("reyun_callback"));
}

TEST_F(StartUpTest, TheLobbyWarnsOfALostNetworkUntilTheFirstSceneChange) {
  ReachLobby();
  Do("network off");
  Do("wait 1.5");
  EXPECT_THAT(Texts(), testing::Contains("网络异常!"));

  Do("change-scene LevelScene");
  // Twice as long as the warning needed above, so one that came back would be seen.
  Do("wait 3");
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");
  EXPECT_FALSE(UIManager::GetUI<ChooseWindow>());
  EXPECT_EQ(DataManage::Instance().userName.Count(), 11);
}

TEST_F(StartUpTest, ATransitionDropsARequestMadeDuringIt) {
  Do("frames 1");
  const auto transition = Instantiate("UI/Common/Transition")->Get<TransitionManager>();
  transition->LoadSceneIn("LevelScene", {});
  // Asked for while the first change is still running, so it must be ignored rather than queued:
  // five frames later the first scene is the active one.
  transition->LoadSceneOut("LoadingScene");
  Do("frames 5");
  EXPECT_EQ(Scenes::ActiveName(), "LevelScene");

  transition->InScene({});
  // Read without a frame in between, so it is the starting alpha and not one already fading.
  EXPECT_EQ(transition->GetNode().GetInChildren<Image>()->GetColor().a, 1) << "A fade out starts opaque";
}

TEST_F(StartUpTest, ADragAcrossAnInnerListTurnsThePage) {
  // Three pages of 720 make a row 2160 wide, of which 1440 can be scrolled, so the second page
  // rests at 720 / 1440 = 0.5. The drag goes 400 to the left and only 20 across, and starts on an
  // inner list that scrolls the other way.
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
