/*
 * Resets the shared battle state for a new scene, takes teams and units out of it, and looks up
 * activity unlock levels.
 */
#include "game/battle/GameData.h"

#include "game/battle/teams/TeamManager.h"
#include "game/tables/ActivityTables.h"

namespace game {

void GameData::InitGameData() {
  isGameGuid = false;
  allTeam.clear();
}

void GameData::RemoveTeam(Ref<TeamManager> team) {
  // The team leaves the list first, so only the others are told to forget it.
  allTeam.Remove(team);
  for (const Ref<TeamManager>& other : allTeam.Snapshot()) {
    if (other) other.Get()->RemoveController(team);
  }
}

void GameData::RemoveCharacter(Ref<Character> unit) {
  for (const Ref<TeamManager>& team : allTeam.Snapshot()) {
    if (team) team.Get()->RemoveCharacter(unit);
  }
}

int GameData::GetUnlockLevel(int index) {
  constexpr int kActivityCount = 4, kOtherLevel = 16;
  if (index < 0 || index >= kActivityCount) return kOtherLevel;
  return ParseInt(DataActivityConfig::Row("A")[Str("ActivityUnLockLevel", index)]);
}

}  // namespace game
