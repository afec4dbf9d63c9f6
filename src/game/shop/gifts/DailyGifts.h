#pragma once

#include "game/shop/Products.h"

namespace game {

/// The shop page's tile for the next daily pack.
class ShopBuyDayzyGift final : public ProductPanel {
 public:
  ShopBuyDayzyGift() : ProductPanel(ShopItemKey::BuyDayGiftzy1) {}

  void OnEnabled() override { RefreshDayGift(); }
  void RefreshDayGift();
};

}  // namespace game
