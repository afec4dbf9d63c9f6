#pragma once

#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/PlayerTables.h"

namespace game {

/// Gives the player a title, puts it on, and says so.
inline void GrantTitle(const std::string& title) {
  saved::TitleOwned(title).Set(true);
  saved::WornTitle().Set(title);
  UIManager::OpenTip("获得称号 " + DataTitle::Row(title)[TitleType::Name]);
}

}  // namespace game
