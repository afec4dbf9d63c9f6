#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Sells life.
class AddLifeWindow final : public UIWindowBase {};

}  // namespace game
