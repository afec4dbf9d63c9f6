#pragma once

#include "game/battle/teams/TeamManager.h"

namespace game {

/// A side of the defence mode. A wave marches on the player; the player's team is steered inside the yard, fights what
/// comes near, and walks home when left alone.
class DefenceTeam final : public TeamManager {
 public:
  /// A unit of this mode that is set up for `team`, but has yet to be added to it.
  static Ref<Character> MakeUnit(TeamManager& team, CharacterProfession profession, int level, Vec3 position);

  /// Moves the flag; there are no taunts here.
  void OnLateFrame() override;

  /// The hero becomes the team's `heroCharacter`.
  Ref<Character> InitHero(int level, int heroID, Vec3 position) override;
  void InitViceGeneral(int viceId, int level, Vec3 position) override;
  void InitChestMonsters(int count);
  void RemoveCharacter(Ref<Character> character, Ref<TeamManager> killer) override;
  Ref<TeamManager> GetAttackTeamManager() override { return Nearest(AIWarnTeam); }
  /// Takes a wave off the field, with its living and its dead.
  void Withdraw();
  int CountFollowers() const;
  int CountViceGenerals() const;

 private:
  /// What a wave leaves to its conquerors; it outlasts the wave's team. They rise where its hero is.
  struct Captives {
    Units followers;
    List<int> levelByKind;
    Ref<Character> hero;
  };

  void InitMachine() override;
  void InitManager() override;
  void UpdateSight() override;
  void PlayerUpdate() override;
  void AIUpdate() override;

  void OnJoystick(Vec2 stick);
  void MarchTo(Vec3 goal);
  /// A wave keeps its fallen followers for its conquerors.
  void LayToRest(const Ref<Character>& fallen);
  void FallTo(const Ref<TeamManager>& killer);
  void Surrender(DefenceTeam& conqueror);
  Routine ResurrectionSolider(Captives captives);
  void RaiseVolunteers(const Captives& captives);
};

}  // namespace game
