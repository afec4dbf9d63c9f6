#pragma once

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"

namespace game {

/// The three gifts, one a day, that follow the first purchase. The first-recharge gift and Zhao Yun's gift share them.
struct FreeGifts {
  static constexpr int kCount = 3;

  /// The first gift that is still to be taken, or `kCount`.
  static int Next() {
    int gift = 0;
    while (gift < kCount && saved::FreeGiftTaken(gift).Get()) ++gift;
    return gift;
  }

  static bool AnyLeft() { return Next() < kCount; }
  static bool CanClaimToday() { return AnyLeft() && saved::FreeGiftGetDay().Get() != UserData::GetDay(); }
  static bool IsDue(int gift) { return gift == Next() && CanClaimToday(); }

  static void Take(int gift) {
    saved::FreeGiftGetDay().Set(UserData::GetDay());
    saved::FreeGiftTaken(gift).Set(true);
  }
};

}  // namespace game
