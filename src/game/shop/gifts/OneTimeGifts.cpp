/*
 * Sells the gifts that lead a player from newbie to growth and on to the daily offer, along with a
 * separate equipment gift. The stage is not stored: the gift window works it out from saved
 * purchases each time OnOpen runs, and the stage decides the product, the look and the button. The
 * growth tile and the gift window both pass Checkout a weak callback that redraws them and then
 * the lobby.
 */
#include "game/lobby/LevelSceneManager.h"
#include "game/player/rewards/RewardItem.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/windows/UIWindowBase.h"
#include "game/shop/Products.h"
#include "game/shop/gifts/GiftClaims.h"
#include "game/shop/page/Shop.h"

namespace game {
namespace {

// The order matters: the value is used as the index into stageLooks.
enum class GiftStage { Newbie, Growth, Daily };

constexpr int kVersions = 3, kSecondVersionDay = 3;

/// Buying any version of a stage's gift, here or on the shop page, finishes the stage.
bool IsFinished(const char* stageKey, ShopItemKey firstVersion) {
  for (int version = 0; version < kVersions; ++version) {
    if (saved::Bought(ProductAfter(firstVersion, version)).Get()) return true;
  }
  // A stage can also be finished by its own record, even if none of its versions is marked as
  // bought.
  return RecordManager::GetBoolRecord("Shop", stageKey, false);
}

// The newbie gift is tested first, so the growth gift stays hidden until that stage is finished.
GiftStage CurrentStage() {
  if (!IsFinished("isBuyXinShouGift", ShopItemKey::BuyXinshou1)) return GiftStage::Newbie;
  return IsFinished("isBuyGrowGift", ShopItemKey::BuyGrow1) ? GiftStage::Daily : GiftStage::Growth;
}

ShopItemKey ProductOf(GiftStage stage) {
  if (stage == GiftStage::Daily) return ShopItemKey::BuyDayGift;
  const int day = saved::ShopGiftRecordDay().Get();
  // Picks the version by the recorded day: day 2 gives version 0, day 3 version 1, and day 4 or
  // later version 2.
  const int version = day < kSecondVersionDay ? 0 : day == kSecondVersionDay ? 1 : 2;
  return ProductAfter(stage == GiftStage::Newbie ? ShopItemKey::BuyXinshou1 : ShopItemKey::BuyGrow1, version);
}

void RefreshLobbyGifts() {
  // The shop page may not be there, while the lobby button is refreshed either way.
  if (Shop::Instance) Shop::Instance->RefreshGrowGift();
  LevelSceneManager::Instance().RefreshFuncBtn(FuncEnum::DayGift, true);
}

}  // namespace

/// The tile of a gift that is sold once.
class ShopBuyGrowGift final : public ProductPanel {
 public:
  ShopBuyGrowGift() : ProductPanel(ShopItemKey::BuyGrow1) {}

  void OnCreated() override { RefreshGrowGift(); }
  void OnEnabled() override { RefreshState(); }
  void RefreshGrowGift() { ShowProduct(); }

  void OnClickBuyButton() override {
    // Weak, as the tile may be gone by the time the purchase is granted.
    const auto onGranted = Weak([this] {
      RefreshState();
      RefreshLobbyGifts();
    });
    Checkout(itemkey, CommonEvent::BuyGrowGift, onGranted);
  }

 private:
  void RefreshState() { ShowBought(saved::Bought(itemkey).Get()); }
};

/// Offers the newbie gift, then the growth gift, and from then on each day's free gift.
class ShopGiftWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(stageLooks, extraText, btnText, rewardParent, buyBtn, endBtn);
    BIND_HANDLERS(OnClickBuyButton);
  }

  void OnOpen() override {
    const GiftStage stage = CurrentStage();
    itemkey = ProductOf(stage);
    ShowOnly(stageLooks, static_cast<int>(stage));
    btnText->SetText(ProductCell(itemkey, ShopItemType::Price) + "元购买");
    extraText->SetText("+" + ProductCell(itemkey, ShopItemType::Information));
    rewardParent->Show(ContentsOf(itemkey));
    // Only the daily stage can show the sold state. A bought newbie or growth gift moves
    // CurrentStage on, so the window then offers the next product.
    const bool isHad = stage == GiftStage::Daily && IsBoughtToday(itemkey);
    buyBtn->SetActive(!isHad);
    endBtn->SetActive(isHad);
  }

  void OnClickBuyButton() {
    const auto onGranted = Weak([this] {
      // Runs the whole opening again, so that a newbie gift now recorded as bought gives way to
      // the growth gift without closing the window.
      OnOpen();
      RefreshLobbyGifts();
    });
    Checkout(itemkey, itemkey == ShopItemKey::BuyDayGift ? CommonEvent::BuyDayGift : CommonEvent::BuyGrowGift,
             onGranted);
  }

 private:
  List<Ref<Node>> stageLooks;
  Ref<Text> extraText, btnText;
  Ref<RewardRow> rewardParent;
  Ref<Node> buyBtn, endBtn;
  ShopItemKey itemkey = ShopItemKey::None;
};

/// Offers a full set of equipment.
class EquipGiftBagWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(btnTxt, rewardParent);
    BIND_HANDLERS(OnClickBuyButton);
  }

  void OnOpen() override {
    // The suffix turns a price ending in 30 into 30.00, so the table price must be a whole number.
    btnTxt->SetText(PriceTextOf(ShopItemKey::BuyEquip) + ".00");
    rewardParent->Show(ContentsOf(ShopItemKey::BuyEquip));
    // Marks the gift as shown on opening; closing the window without buying does not undo it.
    saved::EquipGiftShown().Set(true);
  }

  void OnClickBuyButton() { Checkout(ShopItemKey::BuyEquip); }

 private:
  Ref<Text> btnTxt;
  Ref<RewardRow> rewardParent;
};

REGISTER_COMPONENT(ShopBuyGrowGift);
REGISTER_WINDOW(ShopGiftWindow);
REGISTER_WINDOW(EquipGiftBagWindow);

}  // namespace game
