#pragma once

#include "drive/Sight.h"
#include "game/battle/CharacterProfession.h"
#include "journeys/GameTest.h"

namespace game {

class UIWindowBase;

/// A player who changes nothing but by taps and the autopilot: follows the guides, answers the windows that pop up,
/// plays each battle to its end and spends the purse on followers and heroes.
class TappingPlayer : public GameTest {
 protected:
  enum Page { kShopPage, kHeroPage, kMainPage, kFollowerPage };

  explicit TappingPlayer(drive::Options options) : GameTest(std::move(options)) {}

  /// Taps, then settles.
  void Tap(const std::string& control);
  bool CanTap(const std::string& control);
  /// Follows the guides and answers the windows, until the lobby is free; plays a battle that this begins.
  void Settle();
  /// Answers the windows that open over that one, as Settle would.
  void AnswerAllBut(const std::string& window);
  void TurnTo(Page page) { Tap(Str("MainBtn.OnClickBtn ", static_cast<int>(page))); }

  void ClaimWarSouls();
  void TendHeroes();
  /// One level for each follower that the purse allows.
  void TendFollowers();
  static int HeroesOwned();
  static int LevelsBought();

  /// Whether the autopilot steers the crowd battles.
  bool steers = true;
  int matches = 0;
  /// The button that closed the last battle.
  std::string lastResult;
  std::set<std::string> pressed;

 private:
  std::optional<drive::Sighting> AnswerTo(const UIWindowBase& window) const;
  std::optional<drive::Sighting> NextControl() const;
  void PlayBattle();
  /// Uses the skill whenever it is offered, until one of the results can be tapped.
  void FightUntil(std::initializer_list<const char*> results);
  void View(CharacterProfession hero);
};

}  // namespace game
