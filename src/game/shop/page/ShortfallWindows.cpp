/*
 * Offers a way out when the player is short of gems or coins. The gem window picks a pack that
 * covers the missing amount and sends it to checkout. The coin window gives a computed sum either
 * for a watched ad or for diamonds, and both ways end in TopUp. Saved records decide whether a
 * pack still has its bonus and how many free top-ups are left.
 */
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/ads/ADManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/Products.h"
#include "game/shop/page/BuyCoinsWindow.h"
#include "game/shop/page/ShopBuyCurrency.h"
#include "game/shop/page/ShopBuyGemWindow.h"

namespace game {
namespace {

constexpr int kTopUpPrice = 30;

// Packs count from 1, so pack 1 is BuyGem1 itself and pack 3 is two products after it.
ShopItemKey GemPack(int pack) { return ProductAfter(ShopItemKey::BuyGem1, pack - 1); }
int GemsIn(int pack) { return DataShopItem::Row(GemPack(pack)).Int(ShopItemType::GemNum); }
bool HasBonus(int pack) { return !saved::DoubleGemUsed(pack).Get(); }

}  // namespace

REGISTER_WINDOW(ShopBuyGemWindow);
REGISTER_WINDOW(BuyCoinsWindow);

void ShopBuyGemWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(numText, extrText, priceText, icon, extrObj);
  BIND_HANDLERS(OnClickBuyBtn);
}

// Takes the first pack that covers needNum, counting its gems twice while its bonus is unused. If
// a first pack held 60 gems, a need of 100 would stop there with the bonus (120) and move on
// without it. The last pack is taken even when it falls short.
void ShopBuyGemWindow::InitUI(int needNum) {
  shopId = 1;
  while (shopId < ShopBuyCurrency::kPacks && GemsIn(shopId) * (HasBonus(shopId) ? 2 : 1) < needNum) ++shopId;
  icon->SetSprite(Str("Art/Shop/diamond_", shopId));
  numText->SetText(Str("+", GemsIn(shopId)));
  // The bonus equals the pack's own gems, so the same text serves for both.
  extrText->SetText(numText->GetText());
  extrObj->SetActive(HasBonus(shopId));
  priceText->SetText(Str("¥", ProductCell(GemPack(shopId), ShopItemType::Price), ".00"));
}

void ShopBuyGemWindow::OnClickBuyBtn() {
  if (shopId > 0) Checkout(GemPack(shopId));
}

void BuyCoinsWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(infoText, leftCount, priceText, freeBtn, buyBtn);
  BIND_HANDLERS(OnClickFreeBtn, OnClickBuyBtn);
}

void BuyCoinsWindow::InitUI(float num, int doubleNum) {
  addCoins = static_cast<float>(doubleNum) * num;
  infoText->SetText("x" + NumberHelper::ToStringScientific(addCoins));
  priceText->SetText(Str(kTopUpPrice));
  const int freeLeft = saved::LeftCoinsFreeCount().Get();
  // Free top-ups come first: the paid button appears only when none are left.
  freeBtn->SetActive(freeLeft > 0);
  buyBtn->SetActive(freeLeft < 1);
  leftCount->SetText(Str("免费次数：", freeLeft));
}

void BuyCoinsWindow::OnClickFreeBtn() {
  const int freeLeft = saved::LeftCoinsFreeCount().Get();
  if (freeLeft < 1) return;
  const auto onWatched = Weak([this, freeLeft](ADType placement) {
    // Answers for other ad placements must neither use up a free top-up nor pay coins.
    if (placement != ADType::FreeCoin) return;
    saved::LeftCoinsFreeCount().Set(freeLeft - 1);
    TopUp(OutputWay::BuyCoins);
  });
  ADManager::Instance().ShowRewardVideoAD(ADType::FreeCoin, onWatched);
}

void BuyCoinsWindow::OnClickBuyBtn() {
  if (!CheckDiamonds(kTopUpPrice)) return;
  UserData::DelDiamond(kTopUpPrice);
  TopUp(OutputWay::Default);
}

void BuyCoinsWindow::TopUp(OutputWay way) {
  // The ad's answer may come when the window is already closed, so closing depends on its state
  // while the coins are paid either way.
  if (IsOpen()) OnClickClose();
  UserData::AddCoin(addCoins, way);
  UIManager::OpenTip("获得金币x" + NumberHelper::ToStringScientific(addCoins));
}

}  // namespace game
