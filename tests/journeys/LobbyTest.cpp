/*
 * Plays the lobby around the matches: turning pages, life and its refills, rewards, the home
 * panel, the map gallery and time spent away. Every fixture starts from a veteran in the lobby and
 * differs in the options handed down to the driver, such as a window size or the sandbox. Tests
 * write saved values or table cells directly and then make the lobby read them again, by
 * refreshing one part, by reloading the scene with ComeBack, or by restarting the whole game on
 * the same data.
 */
#include "engine/ui/ScrollView.h"
#include "game/activities/buttons/FuncBtn.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/lobby/LevelScene.h"
#include "game/lobby/LevelSceneBtn.h"
#include "game/lobby/LevelSceneFX.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/lobby/home/Main.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"
#include "game/shell/widgets/PagedView.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"
#include "journeys/GameTest.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

/// A veteran in the lobby.
class Lobby : public GameTest {
 protected:
  explicit Lobby(drive::Options options = {}) : GameTest(std::move(options)) {
    Do("until scene LevelScene 20");
    Do("preset veteran");
    Do("wait 1");
  }

  // Waits for the loading scene first. The lobby may be the current scene already, and waiting for
  // it straight away would then succeed before the reload has begun.
  void ComeBack() {
    GameEntry::ChangeScene(ApplicationManager::LevelScene);
    Do("until scene LoadingScene 1");
    Do("until scene LevelScene 20");
  }

  bool ActivitiesDotIsLit() {
    const engine::Json tree = Do("tree");
    for (const auto& node : tree.Items()) {
      const std::string& path = node["path"].AsString();
      // Both ends of the path are checked, since other tabs and buttons have nodes named dot as
      // well.
      if (path.find("/skillBtn/") != std::string::npos && path.ends_with("/dot")) return true;
    }
    return false;
  }
};

class SandboxLobby : public Lobby {
 protected:
  SandboxLobby() : Lobby({.sandbox = true}) {}
};

TEST_F(Lobby, PagesTurnByTabAndBySwipeAndSurviveAResize) {
  // A drag of 20 pixels is too short and leaves the main page in place; the 200 pixels below turn
  // it.
  Do("drag 400 560 380 560 0.3");
  EXPECT_EQ(LevelScene::Instance->selectBtnIndex, LevelScene::kMainPage);
  Do("drag 400 560 200 560 0.3");
  EXPECT_EQ(LevelScene::Instance->selectBtnIndex, LevelScene::kFollowerPage);
  Do("tap MainBtn.OnClickBtn 2");
  Do("wait 2");
  GetDevice().screenSize = {960, 720};
  Do("wait 1");
  // After the resize the main page must still sit in the middle, not at an offset worked out for
  // the old width.
  EXPECT_NEAR(Node::FindAnywhere("mainObj")->Position().x, 0, 0.01F);
}

TEST_F(Lobby, AFlickOfTheWheelTurnsOneWholePage) {
  const auto pager = Scenes::Find<PagedView>();
  // Pages rest at even steps from 0 to 1. With five pages, page 3 would rest at 3 / 4 = 0.75.
  const auto restsOnItsPage = [&pager] {
    const float page = static_cast<float>(pager->GetPageNum()) / (LevelScene::kPageCount - 1);
    return std::abs(pager->scrollRect->NormalizedPosition().x - page) < 0.001F;
  };
  // Three notches at once must still turn one page and no more.
  Do("wheel 270 480 -3");
  Do("wait 1");
  EXPECT_EQ(LevelScene::Instance->selectBtnIndex, LevelScene::kFollowerPage);
  EXPECT_TRUE(restsOnItsPage()) << "The pages must not stop between two";
  Do("wheel 270 480 2");
  Do("wait 1");
  EXPECT_EQ(LevelScene::Instance->selectBtnIndex, LevelScene::kFollowerPage) << "The follower list takes the wheel";
  EXPECT_TRUE(restsOnItsPage());
}

// The same key is pressed twice. The check between the presses proves that the first one was used
// up by the name field.
TEST_F(Lobby, EscEndsTheTypingOfANameBeforeItOffersToQuit) {
  Do("show PlayerNameWindow");
  Do("type Zed");
  Do("key escape");
  EXPECT_FALSE(UIManager::GetUI("ExitGameWindow"));
  Do("key escape");
  EXPECT_TRUE(UIManager::GetUI("ExitGameWindow"));
}

TEST_F(Lobby, AMatchNeedsTheNetworkAndFiveLife) {
  // One short of the five that a match costs, so the first tap leads to the refill window. The
  // free refill adds 30, which makes 34; the attempt without network costs nothing; the last one
  // takes 5 and leaves 29.
  UserData::SetCurLife(4);
  Do("tap Main.PlayMatchGame");
  Do("tap AddLifeWindow.OnClickFreeBtn");
  Do("network off");
  Do("tap Main.PlayMatchGame");
  EXPECT_EQ(UserData::GetCurLife(), 34);
  Do("network on");
  Do("tap Main.PlayMatchGame");
  EXPECT_EQ(UserData::GetCurLife(), 29);
  // Of the three attempts just the last may count as a match.
  EXPECT_EQ(saved::TodayMatchCount().Get(), 1);
  EXPECT_EQ(ApplicationManager::SceneName, ApplicationManager::GameScene);
}

// Starting from 28 life and 25 diamonds, the free refill gives 58 and the first paid one 88 for 10
// diamonds. The next would cost 20, but 15 are left, so it is refused and changes nothing.
TEST_F(Lobby, RefillsCostTenDiamondsMoreEachTime) {
  UserData::SetDiamond(25);
  UserData::SetCurLife(28);
  for (const char* button : {"OnClickFreeBtn", "OnClickBuyBtn", "OnClickBuyBtn"}) {
    Do("tap LevelSceneBtn.AddLife");
    Do(Str("tap AddLifeWindow.", button));
  }
  EXPECT_EQ(UserData::GetCurLife(), 88);
  EXPECT_EQ(UserData::GetDiamond(), 15);
  EXPECT_THAT(Texts(), Contains("钻石不足"));
}

TEST_F(Lobby, AMatchResultIsPaidOutOnceAtTheNextStart) {
  const double coins = UserData::GetCoin();
  const int passScore = UserData::GetZhuhoulingScore();
  // Filled in by hand as a finished match would leave it: 12.5 coins taken twice make the 25
  // announced below.
  auto& result = DataManage::Instance();
  result.changeLevelSceneAddGold = true;
  result.addGoldNum = 12.5;
  result.addGoldTimes = 2;
  result.addZhlScore = 5;
  ComeBack();
  EXPECT_THAT(Texts(), Contains("获得 金币x25"));
  Do("wait 4");
  // The second return finds the result already paid. Paying it again would give 50 coins and 10
  // points.
  ComeBack();
  Do("wait 4");
  EXPECT_EQ(UserData::GetCoin(), coins + 25);
  EXPECT_EQ(UserData::GetZhuhoulingScore(), passScore + 5);
}

TEST_F(Lobby, QuittingWhileTokensWaitFlyOrHaveLandedLosesNothing) {
  // Four moments to quit at, from before the tokens have moved until after they have landed.
  for (const float seconds : {0.0F, 0.4F, 1.6F, 4.0F}) {
    // Read anew in each round, because the gains of the rounds before are kept across the restart.
    const double coins = UserData::GetCoin();
    const int diamonds = UserData::GetDiamond();
    LevelSceneFX::Instance->AddGold(0.5, OutputWay::Offline);
    LevelSceneFX::Instance->AddGold(107, OutputWay::Offline);
    LevelSceneFX::Instance->AddDiamond(3, OutputWay::MeleeEnd);
    driver.RunSeconds(seconds);
    Restart();
    Do("until scene LevelScene 20");
    // The half coin added above does not show in the expected total.
    EXPECT_EQ(UserData::GetCoin(), coins + 107) << seconds;
    EXPECT_EQ(UserData::GetDiamond(), diamonds + 3) << seconds;
  }
}

TEST_F(Lobby, AHeroOfferOpensAfterItsBattleAndItsButtonCountsDown) {
  // The count is stored before the refresh, which is what brings up the offer.
  saved::TodayMatchCount().Set(11);
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::HeroGift, true);
  Do("until window HeroGiftBagWindow 1");
  Do("close-windows");
  EXPECT_THAT(Texts("heroGift"), Contains("03:00:00"));
  // The offer runs for three hours, or 10800 seconds. This leaves 2 of them, and the wait of 4
  // below goes past the end.
  Do("clock +10798");
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::HeroGift, true);
  Do("wait 4");
  EXPECT_THAT(Texts(), Not(Contains("武将礼包")));
}

// The bar counts from the last claimed prize, also past a prize that is reached and waits to be claimed.
TEST_F(Lobby, TheLadderBarCountsTheLevelsFromTheLastClaimedPrize) {
  // The claimed prizes are saved as a list in which each id is followed by a comma, so "1," is the
  // first prize alone. The button is set up again in each round, as the values are written behind
  // its back.
  const struct {
    int stars;
    std::string claimed, shown;
  } cases[] = {{0, "", "0/0"}, {UserData::GetScore(), "", "39/0"}, {1, "1,", "0/1"}};
  for (const auto& each : cases) {
    saved::GameStar().Set(each.stars);
    Saved<std::string>{"LevelReward", "RewardIdList"}.Set(each.claimed);
    LevelSceneBtn::Instance->InitLevelRewardBtn();
    EXPECT_THAT(Texts("ladder"), Contains(each.shown)) << each.stars;
  }
}

// A match of at most three follower kinds is foretold on the home panel, kind by kind; a wider mix is not.
TEST_F(Lobby, TheHomePanelNamesTheFollowerKindsOfAMatchWithFewOfThem) {
  // Picks the line about followers out of all visible texts. An empty result means that the panel
  // foretells nothing.
  const auto tip = [this] {
    std::vector<std::string> shown;
    std::ranges::copy_if(Texts(), std::back_inserter(shown),
                         [](const std::string& text) { return text.starts_with("战场小兵"); });
    return shown;
  };
  // Builds the one expected line, with the names in the order given and a mark between them but
  // none before the first.
  const auto named = [](std::initializer_list<int> kinds) {
    std::string names;
    for (const int kind : kinds) names += (names.empty() ? "" : "、") + SoldierMgr::GetName(kind);
    return std::vector<std::string>{"战场小兵：" + names};
  };
  const std::string row = Str("A", UserData::GetLevel());
  EXPECT_THAT(tip(), testing::IsEmpty()) << "five kinds at the veteran's level";
  // A weight's position is the follower kind, and a weight of 0 leaves that kind out: 0|5|0|5|5
  // gives kinds 1, 3 and 4, while 0|5|1|5|5 has four kinds and so no line.
  const struct {
    std::string weights;
    std::vector<std::string> shown;
  } cases[] = {{"0|5|0|5|5", named({1, 3, 4})}, {"0|5|1|5|5", {}}, {"9|0|0|0|0", named({0})}};
  for (const auto& each : cases) {
    Do("cell ConfigLevel " + row + " SoldierProportion " + each.weights);
    // The changed cell shows on the panel once the scene has been loaded again.
    ComeBack();
    EXPECT_EQ(tip(), each.shown) << each.weights;
  }
  // Without stars the player falls back to a level whose row was not changed above.
  saved::GameStar().Set(0);
  ComeBack();
  EXPECT_EQ(tip(), named({0, 1})) << "the shipped table's first levels";
}

// With five more buttons switched on the column is too long, so it folds to four children. The
// arrow unfolds it to eight and, tapped again, folds it back.
TEST_F(Lobby, AFullColumnFoldsBehindAnArrow) {
  using enum FuncEnum;
  for (const FuncEnum kind : {OptionalGift, StageGift, GodShop, GodLottery, Merge}) {
    const auto button = LevelSceneManager::Instance().funcBtnDic.at(kind);
    button->SetEnabled(false);
    button->SetActive(true);
  }
  Main::ResortMainBtns();
  const auto column = Node::FindAnywhere("rightParent");
  EXPECT_EQ(column->Children().Count(), 4);
  Do("tap MainBtns.OnClickRightBtn");
  EXPECT_EQ(column->Children().Count(), 8);
  Do("tap MainBtns.OnClickRightBtn");
  EXPECT_EQ(column->Children().Count(), 4);
}

TEST_F(Lobby, TheMapGalleryOpensOnThePlayersMap) {
  Do("tap LevelSceneBtn.OnClickMap");
  EXPECT_THAT(Texts("banner"), Contains("剧毒沼泽"));
  // Dragging left brings up the following card, whose name is still hidden.
  Do("drag 450 480 100 480 0.3");
  EXPECT_THAT(Texts("banner"), Contains("???"));
}

// Each card stands for one of a newcomer's locks; the card past the last map stays dark behind its veil.
TEST_F(Lobby, TheMapGalleryChainsEveryLockedMapAndDarkensTheOneToCome) {
  // An empty text stands for an open map. The veteran's stars are read here, before the loop
  // writes 0 over them, so the second round gets them back.
  const struct {
    int stars;
    std::vector<std::string> lockTexts;
  } cases[] = {{0, {"", "白银1段位解锁", "黄金1段位解锁", "铂金1段位解锁", "暂未开放"}},
               {saved::GameStar().Get(), {"", "", "", "", "暂未开放"}}};
  for (const auto& each : cases) {
    saved::GameStar().Set(each.stars);
    Do("tap LevelSceneBtn.OnClickMap");
    const auto cards = Node::FindAnywhere("mapObjParent")->Children();
    ASSERT_EQ(cards.size(), each.lockTexts.size());
    for (int index = 0; index < std::ssize(cards); ++index) {
      const auto shown = [&](std::string_view part) { return cards[index]->FindDeep(part)->IsActiveInHierarchy(); };
      // The last card has a text in both rounds and therefore always counts as locked.
      const bool locked = !each.lockTexts[index].empty();
      EXPECT_EQ(shown("lockObj"), locked) << index;
      EXPECT_EQ(shown("stageText"), locked) << index;
      if (locked) EXPECT_EQ(cards[index]->FindDeep("stageText")->Get<Text>()->GetText(), each.lockTexts[index]);
      EXPECT_EQ(shown("veilObj"), index == 4) << index;
      EXPECT_EQ(shown("infoText"), index < 4) << index;
      const float shade = cards[index]->FindDeep("bgImg")->Get<Image>()->GetColor().r;
      // The last card is asked about first because it is locked too, and would otherwise be
      // expected at half shade and not black.
      EXPECT_FLOAT_EQ(shade, index == 4 ? 0 : locked ? 0.5F : 1) << index;
    }
    // Closed so that the next round opens the gallery afresh with its own stars.
    Do("tap SelectMapWindow.OnClickClose");
  }
}

class WideLobby : public Lobby {
 protected:
  WideLobby() : Lobby({.size = {960, 1280}}) {}

  /// The left and right edges, in window pixels, of the nodes whose path ends so.
  std::vector<std::pair<double, double>> Spans(std::string_view ending) {
    std::vector<std::pair<double, double>> spans;
    for (const Json tree = Do("tree"); const Json& node : tree.Items()) {
      if (!node["path"].AsString().ends_with(ending)) continue;
      const Json& rect = node["rect"];
      // The rectangle holds the left edge at index 0 and the width at index 2, so the right edge
      // is their sum.
      spans.emplace_back(rect[0].AsDouble(), rect[0].AsDouble() + rect[2].AsDouble());
    }
    return spans;
  }
};

TEST_F(WideLobby, TheMapGalleryShowsItsCardsToTheWindowsEdgesAndCentresTheChosenOne) {
  Do("tap LevelSceneBtn.OnClickMap");
  const auto view = Spans("SelectMapWindow/page/body/scorellView");
  ASSERT_EQ(view.size(), 1U);
  // The view may reach past the window but must leave no gap at either side.
  EXPECT_LE(view[0].first, 0);
  EXPECT_GE(view[0].second, 960);

  // The centring is checked as the gallery opens, after a turn by button and after a drag.
  for (const char* turn : {"wait 1", "tap SelectMapWindow.OnClickTurn 0", "drag 700 640 200 640 0.3"}) {
    Do(turn);
    Do("wait 1");
    const auto cards = Spans("mapObjParent/SelectMapItem");
    EXPECT_EQ(cards.size(), 5U);
    // A card is centred at 480 when its edges add up to 960, as 330 and 630 do. A sum less than 2
    // off means a centre less than 1 pixel off.
    EXPECT_TRUE(std::ranges::any_of(cards, [](auto card) { return std::abs(card.first + card.second - 960) < 2; }))
        << turn;
  }
}

class TallLobby : public Lobby {
 protected:
  TallLobby() : Lobby({.size = {1080, 1920}}) {}
};

TEST_F(TallLobby, AMatchDrawsAtTheDesignSizeAndTheLobbyAfterItAsFineAsTheScreen) {
  std::vector<std::pair<int, int>> asked;
  // Records the requested sizes in order, so that the checks below also catch a request too many.
  GetDevice().requestResolution = [&asked](int width, int height, bool) { asked.emplace_back(width, height); };
  Do("enter match");
  Do("wait 2");
  // The screen is 1080 by 1920, so the match is drawn at two thirds of it.
  EXPECT_THAT(asked, ElementsAre(std::pair(720, 1280)));
  ComeBack();
  EXPECT_THAT(asked, ElementsAre(std::pair(720, 1280), std::pair(0, 0))) << "The lobby must not stay blurred";
}

TEST_F(SandboxLobby, LifeComesBackUpToItsMaximumAndAnAbsenceEarnsGold) {
  UserData::SetCurLife(27);
  // The life was written directly, so the lobby is told to look at it again before the clock
  // moves.
  LevelScene::Instance->RefreshUserLife();
  Do("wait 1");
  Do("clock +301");
  Do("wait 1");
  EXPECT_EQ(UserData::GetCurLife(), 28);

  const double coins = UserData::GetCoin();
  Do("focus off");
  // Twenty minutes away. One life came back within 301 seconds, so this would be enough for at
  // least three more, 31 from 28, but the recovery stops at 30.
  Do("clock +1200");
  Do("focus on");
  Do("until window OfflineRewardWindow 5");
  EXPECT_THAT(Texts(), Contains("您已经离线20分钟"));
  Do("tap OfflineRewardWindow.OnClickGetOfflineReward");
  Do("wait 4");
  EXPECT_EQ(UserData::GetCurLife(), 30);
  // Twenty minutes' worth of coins, with one coin of leeway for rounding.
  EXPECT_NEAR(UserData::GetCoin() - coins, 20 * UserData::GetOfflineMinutesCoin(), 1);
}

// The activities tab's dot is never lit, neither on the first start of a day nor on a later one.
TEST_F(SandboxLobby, TheActivitiesTabHasNoDailyDot) {
  ComeBack();
  EXPECT_FALSE(ActivitiesDotIsLit());
  // Moves the clock on by one whole day, so the next return falls on a later date.
  Do("clock +86400");
  Do("wait 2");
  ComeBack();
  EXPECT_FALSE(ActivitiesDotIsLit());
}

}  // namespace
}  // namespace game
