#pragma once

#include "game/Game.h"

namespace game {

/// The names are stored in pending orders.
NAMED_ENUM(PayChannel, WEIXIN, ALIPAY);

}  // namespace game
