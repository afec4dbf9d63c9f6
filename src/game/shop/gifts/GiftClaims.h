#pragma once

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"

namespace game {

/// For a product that is to be had once a day.
inline bool IsBoughtToday(ShopItemKey product) { return saved::LastBuyDay(product).Get() == UserData::GetDay(); }

/// Whether any of the three days of the first-recharge gift is still to be taken.
inline bool HasFirstGiftLeft() {
  return !saved::FreeGiftTaken(0).Get() || !saved::FreeGiftTaken(1).Get() || !saved::FreeGiftTaken(2).Get();
}

inline bool CanClaimFirstGift() {
  return saved::Bought(ShopItemKey::BuyFirst1).Get() && HasFirstGiftLeft() &&
         saved::FreeGiftGetDay().Get() != UserData::GetDay();
}

}  // namespace game
