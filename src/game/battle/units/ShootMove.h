#pragma once

#include "game/battle/units/Character.h"

namespace game {

/// A pooled missile that homes on one unit and never misses it while it lives.
class ShootMove final : public Component {
 public:
  void OnFrame() override;

  /// Arms it where it has been placed. A callback replaces the hit.
  void InitShoot(Ref<TeamManager> team, float amount, Ref<Character> shooter, Ref<Character> target,
                 const std::string& hitEffect, Character::ShotCallback callback);

  /// The hit effect that goes with the shot; the missile itself does not play it.
  std::string hitPath;

 private:
  void Pulse();
  void Resolve(const Ref<Character>& struck);

  Ref<TeamManager> teamManager;
  Ref<Character> attackCharacter;
  Ref<Character> beAttackCharacter;
  Character::ShotCallback callBackType;
  float damage = 0;
  float moveTime = 0;
  bool isRemove = true;
};

}  // namespace game
