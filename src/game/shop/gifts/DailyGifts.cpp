/*
 * Draws the once-a-day offers of the shop: a tile, a paged window of packs and the panels of the
 * daily specials. Whether an offer is spent comes from IsBoughtToday, so the panels keep no flag
 * of their own and read the saved day again on a redraw. The window takes its packs from
 * OfferedDayPacks when it opens, gives each page its pack, and lets the pager's callback move the
 * highlight along the bottom buttons. A special goes through Checkout, except the free one, which
 * is granted directly.
 */
#include "game/shop/gifts/DailyGifts.h"

#include "game/player/rewards/RewardManager.h"
#include "game/shell/widgets/ClaimRow.h"
#include "game/shell/widgets/PagedView.h"
#include "game/shell/windows/UIWindowBase.h"
#include "game/shop/gifts/GiftClaims.h"

namespace game {
namespace {

constexpr float kSelectedScale = 1.1F, kSelectSeconds = 0.1F;

}  // namespace

void ShopBuyDayzyGift::RefreshDayGift() {
  ShowProduct("+");
  ShowBought(IsBoughtToday(itemkey));
}

/// One page of the daily packs' window.
class ShopDayGiftItem final : public ProductPanel {
 public:
  ShopDayGiftItem() : ProductPanel(ShopItemKey::BuyDayGiftzy1) {}

  void Bind(Binder& bind) override {
    ProductPanel::Bind(bind);
    BIND_FIELDS(pictures);
  }

  // The index counts from BuyDayGiftzy1, not from the first page, and picks both the product and
  // its picture.
  void InitItem(int i) {
    itemkey = ProductAfter(ShopItemKey::BuyDayGiftzy1, i);
    ShowOnly(pictures, i);
    ShowProduct();
    ShowBought(IsBoughtToday(itemkey));
  }

 private:
  List<Ref<Node>> pictures;
};

/// Pages through the three daily packs on offer.
class ShopDayGiftWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_FIELDS(item, content, scorellView, selectImg, selectBtn, discountText);
    BIND_HANDLERS(OnClickBottomBtn);
  }

  void OnOpen() override {
    const List<ShopItemKey> packs = OfferedDayPacks();
    FillCells<ShopDayGiftItem>(content, item, packs.Count(), [&](ShopDayGiftItem& page, int index) {
      discountText[index]->SetText("+" + ProductCell(packs[index], ShopItemType::Information));
      // Passes the pack's distance from BuyDayGiftzy1 instead of the page index. In the stepped-up
      // set page 0 holds BuyDayGiftzy2, so the two numbers differ there.
      page.InitItem(ValueOf(packs[index]) - ValueOf(ShopItemKey::BuyDayGiftzy1));
    });
    // Set before InitManager, so that a page reported during set-up already finds its handler.
    scorellView->funChangePage = Weak([this](int page) { RefreshBottomBtn(page); });
    scorellView->InitManager(packs.Count(), 0, false);
  }

  void RefreshBottomBtn(int index) {
    ShowOnly(selectImg, index);
    // Running tweens are stopped and scales reset first. Otherwise a button left halfway by a
    // quick page change would go on growing beside the selected one.
    for (const auto& button : selectBtn) {
      tween::Kill(button);
      button->SetLocalScale(1);
    }
    tween::Scale(selectBtn[index], kSelectedScale, kSelectSeconds);
  }

  // Moves the pager alone; the highlight follows through funChangePage.
  void OnClickBottomBtn(int index) { scorellView->ChangePage(index, true); }

 private:
  Prefab item;
  Ref<Node> content;
  Ref<PagedView> scorellView;
  List<Ref<Node>> selectImg, selectBtn;
  List<Ref<Text>> discountText;
};

/// One of the four daily specials; the first of them is free.
class ShopBuyDayGift final : public ProductPanel {
 public:
  ShopBuyDayGift() : ProductPanel(ShopItemKey::BuyDayGift) {}

  void Bind(Binder& bind) override {
    ProductPanel::Bind(bind);
    BIND_FIELDS(limitText, endBtnText, freeBtn);
    BIND_HANDLERS(OnClickFreeButton);
  }

  void OnCreated() override { RefreshDayGift(); }
  void OnEnabled() override { RefreshState(); }
  void RefreshDayGift() { ShowProduct(); }
  void OnClickBuyButton() override {
    Checkout(itemkey, CommonEvent::BuyDayGift, Weak([this] { RefreshState(); }));
  }

  // Tests the saved day again before granting, so a second click on the same day adds nothing and
  // merely redraws the buttons.
  void OnClickFreeButton() {
    if (!IsFree()) return;
    if (!IsBoughtToday(itemkey)) RewardManager::AddDayGift(itemkey);
    RefreshState();
  }

 private:
  bool IsFree() const { return itemkey == ShopItemKey::BuyDayGift; }

  // Leaves exactly one of the three buttons active: endBtn once the special is had today,
  // otherwise freeBtn or buyBtn depending on the product.
  void RefreshState() {
    const bool isHad = IsBoughtToday(itemkey);
    freeBtn->SetActive(!isHad && IsFree());
    buyBtn->SetActive(!isHad && !IsFree());
    endBtn->SetActive(isHad);
    endBtnText->SetText(IsFree() ? "已领取" : "已购买");
    limitText->SetText(isHad ? "限购：1/1" : "限购：0/1");
    EventBus::Dispatch(CommonEvent::NewbieActivityRed);
  }

  Ref<Text> limitText, endBtnText;
  Ref<Node> freeBtn;
};

REGISTER_COMPONENT(ShopBuyDayzyGift);
REGISTER_COMPONENT(ShopDayGiftItem);
REGISTER_COMPONENT(ShopBuyDayGift);
REGISTER_WINDOW(ShopDayGiftWindow);

}  // namespace game
