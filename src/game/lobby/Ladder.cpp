/*
 * Looks up a level's name and emblems and a function's unlock level in the config tables; nothing
 * is kept between calls.
 */
#include "game/lobby/Ladder.h"

namespace game {
namespace {

// Both emblem sizes use this number, so each value needs a sprite under both paths.
int EmblemNumber(int level) { return DataConfigLevelG::Row(level).Int(ConfigLevelGType::LevelIcon); }

}  // namespace

std::string Ladder::NameOf(int level) {
  const auto row = DataConfigLevelG::Row(level);
  return row[ConfigLevelGType::Rank] + row[ConfigLevelGType::RealLevel];
}

int Ladder::UnlockLevel(MenuKey function) { return DataMenu::Row(function).Int(MenuType::UnLockLevel); }

Sprite Ladder::SmallEmblem(int level) { return Str("Level/main_icon_lv_", EmblemNumber(level)); }

Sprite Ladder::BigEmblem(int level) { return Str("Level/Big/dw_icon_lv_", EmblemNumber(level)); }

REGISTER_COMPONENT(StarObj);

void StarObj::Bind(Binder& bind) { BIND_FIELDS(starImg); }

}  // namespace game
