#pragma once

#include "game/Game.h"

namespace game {

/// The panel that describes a skill.
class HeroSkillInfo final : public Component {
 public:
  void InitSkillInfo(int /*skillID*/) {}  // TODO: fill the panel.
};

}  // namespace game
