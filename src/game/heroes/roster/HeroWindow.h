#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The hero picker.
class HeroWindow final : public UIWindowBase {
 public:
  using UIWindowBase::Refresh;
  void Refresh(CharacterProfession /*hero*/) {}  // TODO:
};

}  // namespace game
