#pragma once

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"

namespace game {

/// The three gifts, one a day, that follow the first purchase.
struct FreeGifts {
  static constexpr int kCount = 3;

  static bool AnyLeft() {
    for (int gift = 0; gift < kCount; ++gift) {
      if (!saved::FreeGiftTaken(gift).Get()) return true;
    }
    return false;
  }
  static bool CanClaimToday() { return AnyLeft() && saved::FreeGiftGetDay().Get() != UserData::GetDay(); }
};

}  // namespace game
