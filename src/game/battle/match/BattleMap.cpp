#include "game/battle/match/BattleMap.h"

#include "game/lobby/Ladder.h"
#include "game/player/UserData.h"

namespace game {

REGISTER_COMPONENT(BattleMap);

void BattleMap::Bind(Binder& bind) { BIND_PROPERTIES(arenas); }

// Built with the scene, so that the paths and the obstacles are there before the first team looks for them.
void BattleMap::OnCreated() { Instantiate(ArenaOf(UserData::GetLevel()), GetNode()); }

const std::string& BattleMap::ArenaOf(int level) const { return arenas[Ladder::MapOf(level)]; }

}  // namespace game
