#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The backpack.
class EquipWindow final : public UIWindowBase {};  // TODO:

}  // namespace game
