#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"

namespace game {

/// Sells the pass with which every video's reward comes without the video.
class ShopBuyAdVip final : public ProductPanel {
 public:
  ShopBuyAdVip() : ProductPanel(ShopItemKey::BuyAdVIP) {}

  void OnCreated() override { Refresh(); }
  void OnClickBuyButton() override {
    Checkout(itemkey, CommonEvent::BuyAdVip, Weak([this] { Refresh(); }));
  }

 private:
  void Refresh() {
    ShowProduct();
    ShowBought(saved::Bought(itemkey).Get());
  }
};

/// The equipment gift on the shop page; its picture opens the gift's own window.
class ShopBuyEquip final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(btnTxt, rewardParent);
    BIND_HANDLERS(OnClickBuyEquipGift, OnClickPicture);
  }

  void OnCreated() override {
    btnTxt->SetText(PriceTextOf(ShopItemKey::BuyEquip) + ".00");
    rewardParent->Show(ContentsOf(ShopItemKey::BuyEquip));
  }

  void OnClickBuyEquipGift() { Checkout(ShopItemKey::BuyEquip); }
  void OnClickPicture() { UIManager::OpenUIWindow("EquipGiftBagWindow"); }

 private:
  Ref<Text> btnTxt;
  Ref<RewardRow> rewardParent;
};

/// Handlers for bare buy buttons. They don't ask what was bought before, so the page uses the gifts' own tiles.
class ShopBuyDiamond final : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_OPTIONAL_HANDLERS(OnClickBuyXinshouGift, OnClickBuyDayGift, OnClickBuyEquipGift, OnClickShowAd);
  }

  void OnClickBuyXinshouGift() { Checkout(ShopItemKey::BuyXinshou1); }
  void OnClickBuyDayGift() { Checkout(ShopItemKey::BuyDayGift); }
  void OnClickBuyEquipGift() { Checkout(ShopItemKey::BuyEquip); }

  void OnClickShowAd() {
    if (saved::LeftAdCount().Get() < 1) return UIManager::OpenTip("今日次数已用完");
    ADManager::Instance().ShowRewardVideoAD(ADType::ADBuyGold);
  }
};

REGISTER_COMPONENT(ShopBuyAdVip);
REGISTER_COMPONENT(ShopBuyEquip);
REGISTER_COMPONENT(ShopBuyDiamond);

}  // namespace game
