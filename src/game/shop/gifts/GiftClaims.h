#pragma once

#include "game/shop/gifts/FreeGifts.h"

namespace game {

/// For a product that is to be had once a day.
inline bool IsBoughtToday(ShopItemKey product) { return saved::LastBuyDay(product).Get() == UserData::GetDay(); }

inline bool CanClaimFirstGift() { return saved::Bought(ShopItemKey::BuyFirst1).Get() && FreeGifts::CanClaimToday(); }

}  // namespace game
