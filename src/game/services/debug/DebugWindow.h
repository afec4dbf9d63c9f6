#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The developer's panel.
class DebugWindow final : public UIWindowBase {
 public:
  static inline bool ADShow = true;
  // TODO: let the panel override these outside release mode.
  static int getTeamNum(int count) { return count; }
  static int getSoldierNum(int count) { return count; }
  static float getRefreshInterval(float seconds) { return seconds; }

  static inline bool HeadInfoShow = true;
  static inline bool LifebarUI = true;
  static inline bool AISkillShow = true;
  static inline CharacterProfession carId = CharacterProfession::DW;
};

}  // namespace game
