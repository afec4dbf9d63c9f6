#pragma once

#include "game/Game.h"

namespace game {

class Character;

/// One team of a battle.
class TeamManager : public Component {
 public:
  void RemoveController(const Ref<TeamManager>& /*team*/) {}  // TODO: forget it as an attacker.
  void RemoveCharacter(const Ref<Character>& /*unit*/) {}     // TODO: drop it from the members.
};

}  // namespace game
