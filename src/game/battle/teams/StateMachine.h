#pragma once

#include "game/Game.h"

namespace game {

class TeamManager;

NAMED_ENUM(EnemyState, Patrol, Recruit, Attack, Flee, Chase, PlayerStop, PlayerStopAttack, PlayerMove);

/// One behaviour of a team. The team owns it, through its machine.
class StateBase {
 public:
  StateBase(EnemyState id, TeamManager& team) : ID(id), owner(team) {}
  virtual ~StateBase() = default;

  virtual void OnEnter() {}
  virtual void OnStay() {}
  virtual void OnExit() {}
  /// Runs while a computer team is near the poison.
  virtual void OnOut() {}

  const EnemyState ID;

 protected:
  TeamManager& owner;
};

/// Switches a team between its states; a state may ask for a switch from inside its own step.
class StateMachine {
 public:
  explicit StateMachine(std::unique_ptr<StateBase> beginState);

  /// The first state under an id stays.
  void AddState(std::unique_ptr<StateBase> state);
  /// Does nothing for the current state, or for one that was never added.
  void TranslateState(EnemyState id);
  void OnStay() { m_currentState->OnStay(); }
  void UpOut() { m_currentState->OnOut(); }
  const StateBase& GetCurrentState() const { return *m_currentState; }

 private:
  StateBase* m_currentState;
  std::map<EnemyState, std::unique_ptr<StateBase>> m_StateCache;
};

std::unique_ptr<StateBase> MakeTeamState(EnemyState id, TeamManager& owner);

}  // namespace game
