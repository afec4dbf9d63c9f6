/*
 * Brings up the payment window by starting a purchase.
 */
#include "drive/Show.h"
#include "game/services/host/AndroidManager.h"

namespace game {

DRIVE_SHOW(PayWayWindow) { AndroidManager::Instance().Pay(ShopItemKey::BuyGem2); }

}  // namespace game
