#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The player's titles.
class TitleWindow final : public UIWindowBase {};  // TODO:

}  // namespace game
