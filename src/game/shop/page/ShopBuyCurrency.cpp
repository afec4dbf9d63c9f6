/*
 * Fills the shop's grid of currency packs and sells them. ShopBuyCurrency makes a tile for each
 * pack and hands it a number from 1, from which the tile finds its product row, its picture and
 * its bonus record. Diamond packs go through Checkout, while coin packs go there or are paid for
 * in diamonds on the spot, as their row's currency says. The reset window clears the diamond
 * packs' bonus records and has the page redraw them.
 */
#include "game/shop/page/ShopBuyCurrency.h"

#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/player/rewards/RewardManager.h"
#include "game/shell/LanguageManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/Shop.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

constexpr int kYuan = 1, kGoldPacksForMoney = 3;

// One unused bonus is enough to keep the bonus title over the diamond packs.
bool HasGemBonusLeft() {
  for (int pack = 1; pack <= ShopBuyCurrency::kPacks; ++pack) {
    if (!saved::DoubleGemUsed(pack).Get()) return true;
  }
  return false;
}

}  // namespace

/// What the tiles of both currencies show.
class ShopPackItem : public Component {
 public:
  void Bind(Binder& bind) override {
    BIND_FIELDS(icon, numText, rmbText, extraText, discount);
    BIND_HANDLERS(OnClickBuyBtn);
  }

  virtual void OnClickBuyBtn() = 0;

 protected:
  /// The first purchase's bonus is as large as the pack.
  void ShowPack(const std::string& picture, const std::string& amount, bool hasBonus) {
    icon->SetSprite(picture);
    numText->SetText(amount);
    extraText->SetText("+" + amount);
    discount->SetActive(hasBonus);
  }

  // The pack's number from 1, set by InitGem or InitGold. It is 0 until then, so a tile must be
  // filled before it can be clicked.
  int shopId = 0;
  Ref<Text> rmbText;

 private:
  Ref<Image> icon;
  Ref<Text> numText, extraText;
  Ref<Node> discount;
};

/// A pack of diamonds.
class ShopGemItem final : public ShopPackItem {
 public:
  void InitGem(int index) {
    shopId = index;
    const auto row = DataShopItem::Row(Product());
    ShowPack(Str("Art/Shop/diamond_", index), Str(row.Int(ShopItemType::GemNum)), !saved::DoubleGemUsed(index).Get());
    rmbText->SetText("¥" + row[ShopItemType::Price]);
  }

  void OnClickBuyBtn() override { Checkout(Product(), Str("BuyGem", shopId)); }

 private:
  // Relies on the packs' keys following one another: pack 1 is BuyGem1 itself, and pack 4 lies
  // three places after it.
  ShopItemKey Product() const { return ProductAfter(ShopItemKey::BuyGem1, shopId - 1); }
};

/// A pack of coins, for money or for diamonds.
class ShopGoldItem final : public ShopPackItem {
 public:
  void Bind(Binder& bind) override {
    ShopPackItem::Bind(bind);
    BIND_FIELDS(rmbObj, gemObj, gemText);
  }

  void InitGold(int index) {
    shopId = index;
    const auto row = DataShopItem::Row(Product());
    coinsNum = row.Float(ShopItemType::CoinNum);
    price = row.Int(ShopItemType::Price);
    isForMoney = row.Int(ShopItemType::Currency) == kYuan;
    // The heaps grow along each of the two rows.
    const int heap = index <= kGoldPacksForMoney ? 2 * index : 2 * (index - kGoldPacksForMoney) - 1;
    // Packs 1 to 3 get pictures 2, 4 and 6, and packs 4 to 6 get 1, 3 and 5. The bonus badge is
    // for money packs alone, so a diamond-priced pack hides it whatever its record says.
    ShowPack(Str("Art/Shop/gold_", heap), NumberHelper::ToStringScientific(coinsNum),
             isForMoney && !saved::DoubleGoldUsed(index).Get());
    rmbObj->SetActive(isForMoney);
    gemObj->SetActive(!isForMoney);
    rmbText->SetText(Str("¥", price));
    gemText->SetText(Str(price));
  }

  void OnClickBuyBtn() override {
    const std::string reportName = Str("BuyCoins", shopId);
    // Diamond purchases leave here, because they do their own reporting and never reach Checkout.
    if (!isForMoney) return BuyWithDiamonds(reportName);
    if (shopId <= kGoldPacksForMoney) Checkout(Product());
    ReportPayClick(reportName);
  }

 private:
  ShopItemKey Product() const { return ProductAfter(ShopItemKey::BuyGold1, shopId - 1); }

  // The click is reported even when the player can't pay, but the end only after the coins are
  // credited. CheckDiamonds has to pass before anything is taken.
  void BuyWithDiamonds(const std::string& reportName) const {
    ReportBuyClick(reportName);
    if (!CheckDiamonds(price)) return;
    UserData::DelDiamond(price, ConsumeWay::ShopCoin);
    RewardManager::CreditCoins(coinsNum, OutputWay::ShopCoin);
    ReportBuyEnd(reportName);
  }

  // Kept from the table row by InitGold, so that a click charges and credits the same figures that
  // the tile shows.
  float coinsNum = 0;
  int price = 0;
  bool isForMoney = true;
  Ref<Node> rmbObj, gemObj;
  Ref<Text> gemText;
};

/// Gives every diamond pack its first-purchase bonus back, once.
class ShopGemResetWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override {
    UIWindowBase::Bind(bind);
    BIND_HANDLERS(OnClickOkBtn);
  }

  void OnClickOkBtn() {
    // The records are cleared before RefreshGem, which reads them to draw the badges and the
    // title.
    for (int pack = 1; pack <= ShopBuyCurrency::kPacks; ++pack) saved::DoubleGemUsed(pack).Set(false);
    RecordManager::SaveRecord("Shop", "DoubleGemReset", true);
    // The window can be open without a shop page, and then there is nothing to redraw.
    if (Shop::Instance) Shop::Instance->RefreshGem();
    OnClickClose();
  }
};

REGISTER_COMPONENT(ShopBuyCurrency);
REGISTER_COMPONENT(ShopGemItem);
REGISTER_COMPONENT(ShopGoldItem);
REGISTER_WINDOW(ShopGemResetWindow);

void ShopBuyCurrency::Bind(Binder& bind) {
  BIND_PROPERTIES(buyType);
  BIND_FIELDS(content, objItem);
  // Optional because RefreshCoin doesn't touch them. RefreshGem uses both unchecked, so a panel of
  // type Gem must have them.
  BIND_OPTIONAL_FIELDS(titleText, resetBtn);
  BIND_OPTIONAL_HANDLERS(OnClickGemResetBtn);
}

void ShopBuyCurrency::RefreshGem() {
  // Cells count from 0 and packs from 1, hence the added 1.
  FillCells<ShopGemItem>(content, objItem, kPacks, [](ShopGemItem& tile, int index) { tile.InitGem(index + 1); });
  titleText->SetText(LanguageManager::GetTxt(HasGemBonusLeft() ? LanguageKey::Shop_GemTitle : LanguageKey::Shop_Gems));
  resetBtn->SetActive(RechargeManager::Instance().GetGemResetRed());
}

void ShopBuyCurrency::RefreshCoin() {
  FillCells<ShopGoldItem>(content, objItem, kPacks, [](ShopGoldItem& tile, int index) { tile.InitGold(index + 1); });
}

void ShopBuyCurrency::OnClickGemResetBtn() { UIManager::OpenUIWindow<ShopGemResetWindow>(); }

}  // namespace game
