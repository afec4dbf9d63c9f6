#pragma once

#include "game/shop/gifts/FreeGifts.h"

namespace game {

/// For a product that is to be had once a day.
inline bool IsBoughtToday(ShopItemKey product) { return saved::LastBuyDay(product).Get() == UserData::GetDay(); }

/// The three daily packs on offer. Whoever bought the third on an earlier day is offered the set one step up.
inline List<ShopItemKey> OfferedDayPacks() {
  using enum ShopItemKey;
  const bool isSteppedUp = !saved::LastBuyDay(BuyDayGiftzy3).Get().empty() && !IsBoughtToday(BuyDayGiftzy3);
  if (isSteppedUp) return {BuyDayGiftzy2, BuyDayGiftzy3, BuyDayGiftzy4};
  return {BuyDayGiftzy1, BuyDayGiftzy2, BuyDayGiftzy3};
}

/// The first of them that has not been bought today.
inline std::optional<ShopItemKey> NextDayPack() {
  for (const ShopItemKey pack : OfferedDayPacks()) {
    if (!IsBoughtToday(pack)) return pack;
  }
  return std::nullopt;
}

inline bool CanClaimFirstGift() { return saved::Bought(ShopItemKey::BuyFirst1).Get() && FreeGifts::CanClaimToday(); }

}  // namespace game
