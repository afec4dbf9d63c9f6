#pragma once

#include "game/Game.h"

namespace game {

class ShopAdItem;
class ShopBuyCurrency;
class ShopBuyDayzyGift;
class ShopBuyForage;

/// The lobby's shop page: a tab of things to buy and a tab of rewards for videos.
class Shop final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;

  void RefreshLockObj();
  void RefreshAdCoins();
  /// Shows the newbie gift until it is bought, then the growth gift, and from then on the day's packs.
  void RefreshGrowGift();
  void RefreshEquipGift();
  void RefreshGem();
  void RefreshGold();
  void RefreshWeekGift();
  void RefreshForeverGift();
  void RefreshRed();

  void OnClickBuyShop() { ShowTab(false); }
  void OnClickAdShop();
  void onClickBuyZhlBtn();
  void MoveScrollRect(float moveY);

  static inline Ref<Shop> Instance;

 private:
  void ShowTab(bool isAdTab);
  void ShowDayGift();

  Ref<Node> shopContent, buyPanel, adPanel, selectImg1, selectImg2, lockObj, red, adRed;
  Ref<Node> equipPanel, growGiftPanel, xinshouGift, growGift;
  Ref<Text> lockText;
  Ref<ShopBuyDayzyGift> dayGift;
  Ref<ShopBuyCurrency> shopBuyGem, shopBuyCoin;
  Ref<ShopBuyForage> weekGift, foreverGift;
  List<Ref<ShopAdItem>> adItems;
};

}  // namespace game
