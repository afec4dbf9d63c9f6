/*
 * Looks products up in the shop table, starts their payment and reports the taps around it. Every
 * Checkout overload ends in the one that calls AndroidManager::Pay; the others add an analytics
 * event or a one-time listener. The diamond checks only compare the balance and tell the player,
 * so the caller still has to deduct the price. ProductPanel shows the looked-up texts, for which
 * Bind must have filled its fields first.
 */
#include "game/shop/Products.h"

#include "game/player/UserData.h"
#include "game/player/rewards/RewardItem.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/host/AndroidManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/page/ShopBuyGemWindow.h"

namespace game {

const std::string& ProductCell(ShopItemKey product, ShopItemType column) { return DataShopItem::Row(product)[column]; }

RewardList ContentsOf(ShopItemKey product) {
  using enum ShopItemType;
  const auto row = DataShopItem::Row(product);
  return ParseRewards(row[ExtraType], row[ExtraID], row[ExtraNum]);
}

std::string PriceTextOf(ShopItemKey product) { return "￥" + ProductCell(product, ShopItemType::Price); }

void Checkout(ShopItemKey product) { AndroidManager::Instance().Pay(product); }

void Checkout(ShopItemKey product, const std::string& payType) {
  Checkout(product);
  ReportPayClick(payType);
}

void Checkout(ShopItemKey product, CommonEvent granted, const Action& onGranted) {
  // Registered before the payment starts, so that a grant raised during Checkout is heard too. The
  // listener holds its own copy of onGranted, because the caller's reference may be gone when the
  // event comes.
  EventBus::AddOnce(granted, [onGranted](const EventArgs&) { onGranted(); });
  Checkout(product);
}

void ReportPayClick(const std::string& payType) {
  DataPlayer::Instance().Event("gt_pay_button_click", "pay_type", payType);
}

void ReportBuyClick(const std::string& buyType) {
  DataPlayer::Instance().Event("gt_buy_button_click", "buy_type", buyType);
}

void ReportBuyEnd(const std::string& buyType) { DataPlayer::Instance().Event("gt_buy_end", "buy_type", buyType); }

bool CheckDiamonds(int price) {
  if (UserData::GetDiamond() >= price) return true;
  UIManager::OpenTip("钻石不足");
  return false;
}

bool CheckDiamondsOrOffer(int price) {
  if (CheckDiamonds(price)) return true;
  // Offers only the shortfall: at a price of 300 and a balance of 120, InitUI gets 180.
  UIManager::OpenOrGet<ShopBuyGemWindow>()->InitUI(price - UserData::GetDiamond());
  return false;
}

void ProductPanel::Bind(Binder& bind) {
  BIND_PROPERTIES(itemkey);
  BIND_FIELDS(btnText, buyBtn, endBtn);
  BIND_OPTIONAL_FIELDS(titleText, discountText, rewardParent);
  BIND_HANDLERS(OnClickBuyButton);
}

void ProductPanel::ShowProduct(std::string_view worthPrefix) {
  btnText->SetText(PriceTextOf(itemkey));
  if (titleText) titleText->SetText(ProductCell(itemkey, ShopItemType::Name));
  if (discountText) discountText->SetText(Str(worthPrefix, ProductCell(itemkey, ShopItemType::Information)));
  if (rewardParent) rewardParent->Show(ContentsOf(itemkey));
}

void ProductPanel::ShowBought(bool isBought) {
  buyBtn->SetActive(!isBought);
  endBtn->SetActive(isBought);
}

}  // namespace game
