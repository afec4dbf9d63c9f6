#pragma once

#include "game/player/rewards/RewardStruct.h"
#include "game/shell/CommonEvent.h"
#include "game/tables/ShopTables.h"

namespace game {

class RewardRow;

/// The member of a family that stands `steps` behind `first`.
inline ShopItemKey ProductAfter(ShopItemKey first, int steps) {
  return static_cast<ShopItemKey>(ValueOf(first) + steps);
}
const std::string& ProductCell(ShopItemKey product, ShopItemType column);
RewardList ContentsOf(ShopItemKey product);
/// "￥6".
std::string PriceTextOf(ShopItemKey product);

/// Opens the checkout.
void Checkout(ShopItemKey product);
/// Also reports the tap under that name.
void Checkout(ShopItemKey product, const std::string& payType);
/// `onGranted` runs when the grant raises that event.
void Checkout(ShopItemKey product, CommonEvent granted, const Action& onGranted);
void ReportPayClick(const std::string& payType);

// The steps of a purchase with diamonds.
void ReportBuyClick(const std::string& buyType);
void ReportBuyEnd(const std::string& buyType);
/// Tells the player when they are short.
bool CheckDiamonds(int price);
/// Also offers the diamonds that they lack.
bool CheckDiamondsOrOffer(int price);

/// The base of a panel that sells one product for money. A layout leaves out the parts that it doesn't show.
class ProductPanel : public Component {
 public:
  explicit ProductPanel(ShopItemKey product) : itemkey(product) {}
  void Bind(Binder& bind) override;
  virtual void OnClickBuyButton() { Checkout(itemkey); }

  ShopItemKey itemkey;

 protected:
  /// `worthPrefix` goes before the text that says how good a deal it is.
  void ShowProduct(std::string_view worthPrefix = {});
  void ShowBought(bool isBought);

  Ref<Text> titleText, discountText, btnText;
  Ref<RewardRow> rewardParent;
  Ref<Node> buyBtn, endBtn;
};

}  // namespace game
