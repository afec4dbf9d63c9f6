#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Offers the pack that covers a lack of diamonds.
class ShopBuyGemWindow final : public UIWindowBase {
 public:
  void InitUI(int /*needNum*/) {}  // TODO:
};

}  // namespace game
