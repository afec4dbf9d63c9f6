#pragma once

#include "game/battle/teams/TeamManager.h"

namespace game {

/// A computer team. Whether it attacks, flees or gives up is rolled, with odds from its profile in the AI table.
class AIManager final : public TeamManager {
 public:
  void InSkillCircle() override {}

 private:
  /// The bands of one cell, each its figures with a chance per mille last; the first band that fits counts.
  using Bands = List<List<float>>;

  void InitManager() override;
  void InitAIData();
  void AIUpdate() override;
  void GuidUpdate();
  Ref<TeamManager> AIGetAttackTarget();

  void DecideApproach();
  bool HoldsGround() const;
  float AttackChance(TeamManager& prey);
  void DecideEngagement();
  bool LosesHeart(TeamManager& enemy);
  bool GivesUp(TeamManager& enemy);
  void DecideEscape();

  List<float> isAttack;
  Bands attackByPower, attackByMembers, fleeByPower, giveUp, turnByPower;
  float attackP = 0;
  /// Shared by the decisions of a fight and of a flight.
  Throttle rethink;
};

}  // namespace game
