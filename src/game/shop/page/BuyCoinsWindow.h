#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Offers coins to a player who is short of them.
class BuyCoinsWindow final : public UIWindowBase {
 public:
  void InitUI(float /*num*/, int /*doubleNum*/) {}  // TODO:
};

}  // namespace game
