#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Celebrates a hero's awakening or a follower's new stage.
class AwakenWindow final : public UIWindowBase {
 public:
  void InitWindow(CharacterProfession /*profession*/) {}  // TODO:
};

}  // namespace game
