/*
 * Hands the clip events of a model's animator to the unit that wears it; while no unit is set,
 * they are dropped.
 */
#include "game/battle/units/AnimatorEvent.h"

#include "engine/anim/Animator.h"
#include "game/battle/units/Character.h"

namespace game {

void AnimatorEvent::OnCreated() {
  GetNode().GetInChildren<Animator>()->onEvent.Add(Weak([this](const std::string& name) { OnClipEvent(name); }));
}

void AnimatorEvent::OnClipEvent(std::string_view name) {
  if (!role) return;
  if (name == "Shoot") {
    role->Attack();
  } else if (name.ends_with("AttackEnd")) {
    // SetState ignores an unchanged state, so NONE lets the next idle start its clip.
    role->characterState = CharacterState::NONE;
    role->CharacterIdle();
  } else if (name.starts_with("LeftIdle") || name.starts_with("RightIdle")) {
    role->randomIdle = CharacterState::IDLE;
  }
}

}  // namespace game
