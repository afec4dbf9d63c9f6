#pragma once

#include "game/heroes/followers/UpSoldierBox.h"

namespace game {

class HeroCard;

/// The lobby's follower page: the team's heroes above a row for each follower, up to the next one to unlock.
class Soldier final : public Component {
 public:
  static inline Ref<Soldier> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;

  /// Draws every row again.
  void UpBox();
  /// Draws the team's heroes and their power.
  void UpSoldier();
  Ref<UpSoldierBox> GetSoldierBoxByIndex(int index) const { return upSoldierBox[index]; }
  void OnClickHero();

 private:
  Prefab soldierBoxObj;
  Ref<Node> soldierBoxParent, soldierRedTip;
  Ref<Text> nameText, fcText;
  Ref<HeroCard> heroCard;
  List<Ref<HeroCard>> viceCard;
  List<Ref<UpSoldierBox>> upSoldierBox;
};

}  // namespace game
