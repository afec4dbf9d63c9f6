#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Celebrates the step of a follower or hero into its next stage.
class UpSoldierStageWindow final : public UIWindowBase {
 public:
  void InitWindow(CharacterProfession /*profession*/) {}  // TODO:
};

}  // namespace game
