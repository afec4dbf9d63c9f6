#pragma once

#include "game/battle/teams/TeamManager.h"

namespace game {

/// The player's team: it goes where the joystick points, and fights what is near.
class PlayerManager final : public TeamManager {
 public:
  /// It stays readable after the team is wiped out, until the scene ends.
  static inline Ref<PlayerManager> Instance;

  PlayerManager() { teamType = EnumTeamType::Player; }
  Ref<TeamManager> GetAttackTeamManager() override;
  void TeamDestroy() override;

 private:
  void InitManager() override;
  void PlayerUpdate() override;
  void PlayerStopUpdate();
  void OnJoystick(Vec2 stick);
  void MarkTarget();

  Throttle targetChoice;
};

}  // namespace game
