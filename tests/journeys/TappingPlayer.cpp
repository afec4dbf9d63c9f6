/*
 * Plays the game through its buttons alone. Tap presses a control and hands over to Settle, which
 * answers windows and follows guides until the lobby is free. If the scene changes meanwhile,
 * Settle passes to PlayBattle, which fights to a result and calls Settle again, so one tap may
 * return only after a whole battle. AnswerTo chooses the button within a window for both Settle
 * and AnswerAllBut, and the handlers those two press are gathered in pressed.
 */
#include "journeys/TappingPlayer.h"

#include "drive/Finger.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/Roster.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIManager.h"
#include "support/Found.h"

namespace game {
namespace {

using drive::Sighting;

/// What a player who never pays presses in a window, the most welcome first.
constexpr std::array kWelcome{"AddLifeWindow.OnClickFreeBtn",
                              "PlayerNameWindow.OnClikRename",
                              "SkillInfoWindow.OnClickUpLevelBtn",
                              ".OnClickReward",
                              "Close",
                              "Cancle",
                              ".OnClickOk",
                              ".OnClickGetBtn"};

/// Every button that ends a battle, of a match, an activity battle or the defence.
constexpr std::initializer_list<const char*> kMatchResults{"GameEndWindow.OnClickOkBtn", "ActivityWinWindow.OnClickOk",
                                                           "BattleLoseWindow.OnClickOk"};

// Keeps the controls under root that have a handler and a point where a tap would land, in the
// order in which they were seen.
List<Sighting> Reachable(const Node& root) {
  auto controls = drive::LookAtUi();
  std::erase_if(controls, [&](const Sighting& each) {
    return !each.node->IsUnder(root) || each.Handler().empty() || !each.TapPoint();
  });
  return controls;
}

bool IsGuided() {
  const auto guide = LevelSceneGuid::Instance;
  return guide && guide->GetNode().Find("guideCover")->IsActiveInHierarchy();
}

}  // namespace

void TappingPlayer::Tap(const std::string& control) {
  Do("tap " + control);
  Settle();
}

// A limit of 0 asks about this moment without letting the game run on, and the outcome is read
// from the answer's ok field.
bool TappingPlayer::CanTap(const std::string& control) {
  return driver.Answer("until control " + control + " 0")["ok"].AsBool();
}

// The wishes form the outer loop, so their order beats the order on screen: a window with both a
// reward and a close button gives the reward first. Wishes match any part of a handler's name.
std::optional<Sighting> TappingPlayer::AnswerTo(const UIWindowBase& window) const {
  const auto controls = Reachable(window.GetNode());
  for (const char* wanted : kWelcome) {
    for (const Sighting& each : controls) {
      // Levelling up is pressed only until its guide is recorded as done. After that it is passed
      // over, or it would be chosen before Close each time the window was looked at.
      const bool isGuideStep = Contains(each.Handler(), "UpLevel");
      if (Contains(each.Handler(), wanted) && !(isGuideStep && saved::SkillUpGuided().Get())) return each;
    }
  }
  return {};
}

// Windows come before the guide, and one without a welcome button is passed over. Under a guide
// the first control that can be tapped is taken, whatever it is.
std::optional<Sighting> TappingPlayer::NextControl() const {
  for (const auto& window : UIManager::OpenWindows()) {
    if (const auto answer = AnswerTo(*window)) return answer;
  }
  if (!IsGuided()) return {};
  for (const Sighting& each : drive::LookAtUi()) {
    if (!each.Handler().empty() && each.TapPoint()) return each;
  }
  return {};
}

// Gives up after 60 turns of a second each. A window without an answer does not count as free, so
// it ends in the failure below rather than in a silent return.
void TappingPlayer::Settle() {
  for (int second = 0; second < 60; ++second) {
    Do("wait 1");
    // PlayBattle settles by itself at its end, with a fresh count of turns, so nothing is left to
    // do here.
    if (Do("scene") != "LevelScene") return PlayBattle();
    if (const auto control = NextControl()) {
      pressed.insert(control->Handler());
      drive::Tap(driver, Found(control->TapPoint()));
    } else if (!IsGuided() && UIManager::OpenWindows().empty()) {
      return;
    }
  }
  Fail(Str("Stuck at level ", UserData::GetLevel(), " in ", Do("windows").Dump(), Do("texts").Dump()));
}

// Done at the first turn that finds nothing to press, even if windows without an answer are still
// open. Unlike Settle it follows neither guides nor a change of scene.
void TappingPlayer::AnswerAllBut(const std::string& kept) {
  for (int turn = 0; turn < 20; ++turn) {
    Do("wait 0.5");
    std::optional<Sighting> answer;
    for (const auto& window : UIManager::OpenWindows()) {
      if (window->UIName() == kept) continue;
      answer = AnswerTo(*window);
      if (answer) break;
    }
    if (!answer) return;
    pressed.insert(answer->Handler());
    drive::Tap(driver, Found(answer->TapPoint()));
  }
  Fail(Str("Stuck over ", kept, " in ", Do("windows").Dump()));
}

void TappingPlayer::FightUntil(std::initializer_list<const char*> results) {
  const auto finish = [&]() -> const char* {
    for (const char* result : results) {
      if (CanTap(result)) return result;
    }
    return nullptr;
  };
  // At most 200 turns of 3 seconds, so 600 seconds of battle.
  for (int turn = 0; turn < 200 && !finish(); ++turn) {
    if (CanTap("SkillBtn.OnClickUseSkill")) Do("tap SkillBtn.OnClickUseSkill");
    Do("wait 3");
  }
  const char* result = finish();
  // Without a result the first one listed is tapped all the same, so the list must not be empty.
  lastResult = result != nullptr ? result : *results.begin();
  Do("tap " + lastResult);
}

// The loading scene has to pass first, since the scene's name decides which buttons end the
// battle. Defence battles are not counted in matches.
void TappingPlayer::PlayBattle() {
  driver.RunUntil([&] { return Do("scene") != "LoadingScene"; }, 30);
  if (Do("scene") == "DefenseScene") {
    FightUntil({"DefenceEndWindow.OnClickOk"});
  } else {
    if (steers) Do("autopilot on");
    FightUntil(kMatchResults);
    Do("autopilot off");
    ++matches;
  }
  Do("until scene LevelScene 30");
  Do("wait 1");
  Settle();
}

void TappingPlayer::ClaimWarSouls() {
  TurnTo(kMainPage);
  const List<std::string> texts = Texts();
  // The two captions offer the reward for a tap or for an advertisement; without either there is
  // nothing to claim.
  if (texts.Contains("点击领取") || texts.Contains("广告领取")) Tap("ZhanHun.OnClickReward");
}

int TappingPlayer::HeroesOwned() {
  return static_cast<int>(std::ranges::count_if(Roster::Heroes(), Roster::IsUnlocked));
}

// Buys at most one level for the selected hero, if the coins cover the price at its present level,
// then summons every other hero that can be had.
void TappingPlayer::TendHeroes() {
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
    // Summoning needs the other hero in view, so the one selected at the start is brought back
    // each time.
    View(hero);
  }
}

// The hero's place among the cells serves as the number of the control to tap, so the hero must
// have a cell in the list.
void TappingPlayer::View(CharacterProfession hero) {
  const auto cells = General::Instance->GetNode().GetAllInChildren<GeneralItem>();
  const auto cell = std::ranges::find_if(cells, [&](const auto& each) { return each->m_profession == hero; });
  Tap(Str("GeneralItem.OnClickItem ", cell - cells.begin()));
}

void TappingPlayer::TendFollowers() {
  TurnTo(kFollowerPage);
  // The rows are counted anew each time, because a tap settles the lobby and may change what is
  // shown.
  for (int row = 0; row < drive::FindControls("UpSoldierBox.OnClickUpLevelByCoin").Count(); ++row) {
    Tap(Str("UpSoldierBox.OnClickUpLevelByCoin ", row));
  }
}

// Sums the present levels instead of counting presses, so levels gained in other ways are
// included.
int TappingPlayer::LevelsBought() {
  int levels = 0;
  for (const auto kind : Professions(0, kLastHero)) levels += UserData::GetSoldierLevel(kind);
  return levels;
}

}  // namespace game
