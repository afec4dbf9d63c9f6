/*
 * Keeps one state per id and runs exit and enter around each switch, with `m_currentState`
 * pointing into the cache that owns the states.
 */
#include "game/battle/teams/StateMachine.h"

namespace game {

StateMachine::StateMachine(std::unique_ptr<StateBase> beginState) : m_currentState(beginState.get()) {
  AddState(std::move(beginState));
  m_currentState->OnEnter();
}

void StateMachine::AddState(std::unique_ptr<StateBase> state) {
  const EnemyState id = state->ID;
  m_StateCache.try_emplace(id, std::move(state));
}

void StateMachine::TranslateState(EnemyState id) {
  const auto found = m_StateCache.find(id);
  if (found == m_StateCache.end() || found->second.get() == m_currentState) return;
  m_currentState->OnExit();
  // Set before `OnEnter`, so that a switch asked for in there leaves the new state, not the old
  // one.
  m_currentState = found->second.get();
  m_currentState->OnEnter();
}

}  // namespace game
