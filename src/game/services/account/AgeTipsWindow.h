#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Explains the game's age rating.
class AgeTipsWindow final : public UIWindowBase {};

}  // namespace game
