#pragma once

#include "game/modes/duel/BattleTeam.h"

namespace game {

/// A hero's card with name and level; its layout is "UI/BattleWindow/HeroFace".
class HeroFace : public Component {
 public:
  void Bind(Binder& bind) override;

 protected:
  /// The level may be `UserData::kStored`.
  void ShowHero(int hero, int level);

 private:
  Ref<Image> heroBg, heroDi, heroIconImg;
  Ref<Text> heroName, heroLevel;
};

/// One hero of an opponent.
class ChallengeHeroObj final : public HeroFace {
 public:
  void InitHero(int hero, int level) { ShowHero(hero, level); }
};

/// One slot of a line-up.
class BattleHeroItem final : public HeroFace {
 public:
  /// Fills `parent` with the five slots; without `levels` they are the player's own.
  static void Fill(AnyNode parent, const Prefab& slot, const List<int>& heroes, const List<int>& levels = {});

  void Bind(Binder& bind) override;
  void InitHero(int id, int level);

 private:
  Ref<Node> plusObj, heroObj;
};

/// The card of one opponent, which starts the duel against them.
class ChallengeObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitChallengeObj(const BattleTeam& team);
  void OnClickBattle();

 private:
  Ref<Text> nameText, fightingText, cupText, coinText;
  Ref<Node> heroParent;
  Prefab heroObj;
  BattleTeam battleTeam;
};

}  // namespace game
