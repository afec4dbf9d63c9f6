#pragma once

#include "game/battle/GameData.h"
#include "game/battle/match/GameView.h"
#include "game/battle/match/MatchSteps.h"
#include "game/battle/teams/Car.h"
#include "game/battle/teams/PlayerManager.h"
#include "game/battle/units/Character.h"
#include "journeys/GameTest.h"

namespace game {

/// The real game, with ways to stage a match.
class MatchTest : public GameTest {
 protected:
  explicit MatchTest(drive::Options options = {}) : GameTest(std::move(options)) {}

  /// Twelve teams of one member each, standing at their starts, and no free units.
  void EnterQuietly(const std::string& mode = "training") {
    Do("until scene LevelScene 30");
    Do("cell ConfigLevel A1 SoldierNum 0");
    Do("cell ConfigLevel A1 RandomSoldierNum 0|1");
    Do("enter " + mode);
    GameData::Instance().isGameGuid = true;
    Do("wait 0.5");
    teams = GameData::Instance().allTeam;
  }

  TeamManager& Team(int number) const { return *teams[number - 1]; }
  TeamManager& Player() const { return Team(1); }

  static void Place(TeamManager& team, Vec3 place) {
    team.GetNode().SetPosition(place);
    if (team.m_car) team.m_car->GetNode().SetPosition(place);
  }

  /// Drops free units into the team's circle, and lets them settle.
  void Reinforce(TeamManager& team, int count, Vec3 offset = Vec3(0)) {
    for (int unit = 0; unit < count; ++unit)
      team.CreateCharacter(1, CharacterProfession::ZuiHan, team.Position() + offset);
    Do("wait 1.5");
  }

  /// Kills the members, the latest first.
  static void Wipe(TeamManager& team, const Ref<TeamManager>& killer) {
    const Units members = team.characters;
    for (auto member = members.rbegin(); member != members.rend(); ++member) (*member)->Hit(1e9F, nullptr, killer);
  }

  Teams teams;
};

}  // namespace game
