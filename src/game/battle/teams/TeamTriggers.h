#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TriggerListener.h"
#include "game/battle/teams/TeamManager.h"

namespace game {

/// The circle within which free units join a team. Other teams know the team by it.
class RecruitCharacterTrigger final : public TriggerListener {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFirstRun() override;
  void OnTriggerStay(Collider& other) override;
  float GetSize() const { return collider->Radius(); }
  void SetSize(float radius);

  /// The team whose circle that collider is, or none.
  static Ref<TeamManager> TeamOf(const Collider& collider);

  Ref<TeamManager> teamManager;

 private:
  Ref<CapsuleCollider> collider;
  Ref<GroundRing> projector;
};

/// Marks its team for the attack triggers of the others.
class CharacterAlertTrigger final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;

  Ref<TeamManager> teamManager;
  Ref<Node> projector;
};

/// Keeps its team's list of the enemy teams whose alert rings it touches.
class CharacterAttackTrigger final : public TriggerListener {
 public:
  void OnCreated() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  bool IsEnemy(const Collider& other) const;

  Ref<TeamManager> teamManager;
};

/// An obstacle of the arena; a free unit that touches it is gone.
class Building final : public TriggerListener {
 public:
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
