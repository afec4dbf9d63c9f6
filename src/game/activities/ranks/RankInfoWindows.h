#pragma once

#include "game/activities/ranks/RankType.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class EquipBtn;
class HeroCard;
class TierBadge;
struct RankPlayer;

// In these popups `index` is a place in the board's list, from 1.

/// A popup about a listed player's leading hero.
class RankLeaderWindow : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;

 protected:
  void ShowLeader(const RankPlayer& row);

  Ref<Text> playerName, heroName, heroLevel, heroFighting;
  Ref<Image> heroIcon;
};

/// A listed player's tier, leading hero, equipment and vice generals.
class RankHeroInfoWindow final : public RankLeaderWindow {
 public:
  void Bind(Binder& bind) override;
  void InitItem(RankType type, int index, bool isMyRank);

 private:
  void ShowViceGenerals(List<int> heroes);

  Ref<TierBadge> tier;
  List<Ref<EquipBtn>> EquipBtns;
  List<Ref<HeroCard>> viceHero;
  Ref<Node> noVice;
};

/// The leading hero of a player on the fighting-power board.
class RankFightInfoWindow final : public RankLeaderWindow {
 public:
  void InitUI(int index);
};

/// The level of each of a listed player's heroes.
class RankGeneralInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitItem(int index, RankType type, bool isMyRank);

 private:
  Ref<Text> playerName, totalLevel;
  Ref<TierBadge> tier;
  List<Ref<HeroCard>> heroCards;
  List<Ref<Text>> heroLevel;
};

}  // namespace game
