#include "drive/Finger.h"
#include "drive/Sight.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/Roster.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/shell/windows/UIManager.h"
#include "journeys/GameTest.h"
#include "support/Knob.h"

namespace game {
namespace {

using drive::Sighting;

enum Page { kHeroPage = 1, kMainPage, kFollowerPage };

/// What a player who never pays presses in a window, the most welcome first.
constexpr std::array kWelcome{"AddLifeWindow.OnClickFreeBtn",
                              "SkillInfoWindow.OnClickUpLevelBtn",
                              ".OnClickReward",
                              "Close",
                              "Cancle",
                              ".OnClickOk",
                              ".OnClickGetBtn"};

/// A player on a fresh save of the plain game, who changes nothing but by taps and the autopilot.
/// One who does not steer loses often, and so needs more life.
class NewPlayerJourneyTest : public GameTest, public testing::WithParamInterface<bool> {
 protected:
  NewPlayerJourneyTest() : GameTest({.seed = static_cast<std::uint64_t>(Knob("TEST_SEED", 1))}) {}

  void Tap(const std::string& control) {
    Do("tap " + control);
    Settle();
  }

  static List<Sighting> Reachable(const Node& root) {
    auto controls = drive::LookAtUi();
    std::erase_if(controls, [&](const Sighting& each) {
      return !each.node->IsUnder(root) || each.Handler().empty() || !each.TapPoint();
    });
    return controls;
  }

  std::optional<Sighting> AnswerTo(const UIWindowBase& window) const {
    const auto controls = Reachable(window.GetNode());
    for (const char* wanted : kWelcome) {
      for (const Sighting& each : controls) {
        const bool isGuideStep = Contains(each.Handler(), "UpLevel");
        if (Contains(each.Handler(), wanted) && !(isGuideStep && saved::SkillUpGuided().Get())) return each;
      }
    }
    return {};
  }

  static bool IsGuided() {
    const auto guide = LevelSceneGuid::Instance;
    return guide && guide->GetNode().Find("guideCover")->IsActiveInHierarchy();
  }

  /// The answer to a window, or else the control that a guide has lit.
  std::optional<Sighting> NextControl() const {
    for (const auto& window : UIManager::OpenWindows()) {
      if (const auto answer = AnswerTo(*window)) return answer;
    }
    if (!IsGuided()) return {};
    for (const Sighting& each : drive::LookAtUi()) {
      if (!each.Handler().empty() && each.TapPoint()) return each;
    }
    return {};
  }

  /// Follows the guides and answers the windows, until the lobby is free or a battle begins.
  void Settle() {
    for (int second = 0; second < 60; ++second) {
      Do("wait 1");
      if (Do("scene") != "LevelScene") return PlayBattle();
      if (const auto control = NextControl()) {
        pressed.insert(control->Handler());
        drive::Tap(driver, *control->TapPoint());
      } else if (!IsGuided() && UIManager::OpenWindows().empty()) {
        return;
      }
    }
    Fail(Str("Stuck at level ", UserData::GetLevel(), " in ", Do("windows").Dump(), Do("texts").Dump()));
  }

  bool CanTap(const std::string& control) { return driver.Answer("until control " + control + " 0")["ok"].AsBool(); }

  /// Uses the skill whenever it is offered.
  void FightUntil(const std::string& result) {
    for (int turn = 0; turn < 200 && !CanTap(result); ++turn) {
      if (CanTap("SkillBtn.OnClickUseSkill")) Do("tap SkillBtn.OnClickUseSkill");
      Do("wait 3");
    }
    Do("tap " + result);
  }

  void PlayBattle() {
    driver.RunUntil([&] { return Do("scene") != "LoadingScene"; }, 30);
    if (Do("scene") == "DefenseScene") {
      FightUntil("DefenceEndWindow.OnClickOk");
    } else {
      if (GetParam()) Do("autopilot on");
      FightUntil("GameEndWindow.OnClickOkBtn");
      Do("autopilot off");
      ++matches;
    }
    Do("until scene LevelScene 30");
    Do("wait 1");
    Settle();
  }

  void TurnTo(Page page) { Tap(Str("MainBtn.OnClickBtn ", static_cast<int>(page))); }

  void ClaimWarSouls() {
    TurnTo(kMainPage);
    const List<std::string> texts = Texts();
    if (texts.Contains("点击领取") || texts.Contains("广告领取")) Tap("ZhanHun.OnClickReward");
  }

  static int HeroesOwned() { return static_cast<int>(std::ranges::count_if(Roster::Heroes(), Roster::IsUnlocked)); }

  void TendHeroes() {
    TurnTo(kHeroPage);
    const auto hero = UserData::GetSelectHero();
    if (UserData::GetCoin() >= UserData::GetUpCoinByProfession(hero, UserData::GetSoldierLevel(hero)) &&
        CanTap("General.OnClickUpHero")) {
      Tap("General.OnClickUpHero");
    }
    for (const auto other : Roster::Heroes()) {
      if (!Roster::CanSummon(other)) continue;
      View(other);
      Tap("General.OnClickSummon");
      View(hero);
    }
  }

  void View(CharacterProfession hero) {
    const auto cells = General::Instance->GetNode().GetAllInChildren<GeneralItem>();
    const auto cell = std::ranges::find_if(cells, [&](const auto& each) { return each->m_profession == hero; });
    Tap(Str("GeneralItem.OnClickItem ", cell - cells.begin()));
  }

  /// One level for each follower that the purse allows.
  void TendFollowers() {
    TurnTo(kFollowerPage);
    for (int row = 0; row < drive::FindControls("UpSoldierBox.OnClickUpLevelByCoin").Count(); ++row) {
      Tap(Str("UpSoldierBox.OnClickUpLevelByCoin ", row));
    }
  }

  static int LevelsBought() {
    int levels = 0;
    for (const auto kind : Professions(0, kLastHero)) levels += UserData::GetSoldierLevel(kind);
    return levels;
  }

  int matches = 0;
  std::set<std::string> pressed;
};

TEST_P(NewPlayerJourneyTest, AFreshSaveReachesLevelTenWithoutPaying) {
  constexpr int kMostMatches = 45;
  Do("until scene LevelScene 30");
  int levelsBought = LevelsBought(), upgradedAfter = 0, secondHeroAfter = kMostMatches;
  Settle();
  for (int visit = 0; visit < kMostMatches && UserData::GetLevel() < 10; ++visit) {
    ClaimWarSouls();
    if (saved::HeroPageUnlocked().Get()) TendHeroes();
    TendFollowers();
    if (std::exchange(levelsBought, LevelsBought()) < LevelsBought()) ++upgradedAfter;
    if (HeroesOwned() > 1) secondHeroAfter = std::min(secondHeroAfter, matches);
    TurnTo(kMainPage);
    Tap("Main.PlayMatchGame");
  }
  RecordProperty("figures", Str(matches, " matches, upgrades after ", upgradedAfter, ", hero after ", secondHeroAfter));

  EXPECT_EQ(UserData::GetLevel(), 10);
  EXPECT_GE(UserData::GetCurLife(), UserData::gameLife);
  EXPECT_GT(2 * upgradedAfter, matches);
  EXPECT_LE(secondHeroAfter, 10);
  for (const auto& flag : {saved::LobbyGuided(), saved::FollowerUpGuided(), saved::HeroPageUnlocked(),
                           saved::ShopUnlocked(), saved::DefenceGuided(), saved::SkillUpGuided()}) {
    EXPECT_TRUE(flag.Get()) << flag.record.text << " " << flag.key.text;
  }
  EXPECT_THAT(pressed, testing::IsSupersetOf({"ShopChestItem.OnClickFreeBtn", "SkillInfoWindow.OnClickUpLevelBtn"}))
      << "a guide was skipped";
}

INSTANTIATE_TEST_SUITE_P(Players, NewPlayerJourneyTest, testing::Bool(),
                         [](const auto& steers) { return steers.param ? "Steering" : "StandingStill"; });

}  // namespace
}  // namespace game
