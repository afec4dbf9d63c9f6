#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's shop page.
class Shop final : public Component {
 public:
  void RefreshLockObj() {}  // TODO:
  static inline Ref<Shop> Instance;

  void RefreshAdCoins() {}      // TODO:
  void OnClickAdShop() {}       // TODO:
  void RefreshGem() {}          // TODO:
  void RefreshGold() {}         // TODO:
  void RefreshWeekGift() {}     // TODO:
  void RefreshForeverGift() {}  // TODO:
  void RefreshRed() {}          // TODO:
  void RefreshEquipGift() {}    // TODO:
  void RefreshGrowGift() {}     // TODO:
};

}  // namespace game
