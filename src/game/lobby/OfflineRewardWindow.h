#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Pays the gold earned while away.
class OfflineRewardWindow final : public UIWindowBase {};

}  // namespace game
