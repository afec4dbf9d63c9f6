#pragma once

#include "game/Game.h"

namespace game {

class TeamManager;

/// Runs the defence mode.
class DefenceManager final : public Component {
 public:
  void RevivePlayer() {}                                                             // TODO:
  void CreateCharacter(Vec3 /*localPosition*/, const Ref<TeamManager>& /*team*/) {}  // TODO: add a follower.
  static inline Ref<DefenceManager> Instance;

  Ref<TeamManager> MyTeam;
};

}  // namespace game
