/*
 * Runs the shop page by switching its parts on and off from saved records. OnCreated publishes the
 * page as Instance, through which other shop code asks for a refresh, and OnFirstRun brings the
 * lock, the video tiles and the gifts up to date before it opens the buying tab. The Refresh
 * methods redraw one part each and can be called again after a purchase. Where gifts or tabs
 * appear or vanish, the layout of shopContent is rebuilt.
 */
#include "game/shop/page/Shop.h"

#include "engine/ui/Canvas.h"
#include "game/lobby/Ladder.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/gifts/DailyGifts.h"
#include "game/shop/gifts/GiftClaims.h"
#include "game/shop/page/ShopAdItem.h"
#include "game/shop/page/ShopBuyCurrency.h"
#include "game/shop/page/ShopBuyForage.h"
#include "game/tables/MatchTables.h"

namespace game {
namespace {

constexpr float kScrolledContentY = 260;

// Saved, so the dot on the video tab stays away for good after the first visit.
saved::Flag AdTabSeen() { return {"Shop", "isClickAdShop"}; }

}  // namespace

REGISTER_COMPONENT(Shop);

void Shop::Bind(Binder& bind) {
  BIND_FIELDS(shopContent, buyPanel, adPanel, selectImg1, selectImg2, lockObj, lockText, red, adRed);
  BIND_FIELDS(equipPanel, growGiftPanel, xinshouGift, growGift, dayGift);
  BIND_FIELDS(shopBuyGem, shopBuyCoin, weekGift, foreverGift, adItems);
  BIND_HANDLERS(OnClickBuyShop, OnClickAdShop, onClickBuyZhlBtn);
}

void Shop::OnFirstRun() {
  lockText->SetText(Ladder::LockText(DataGameData::Row("A").Int(GameDataType::UnLockShop)));
  adRed->SetActive(!AdTabSeen().Get());
  RefreshLockObj();
  RefreshAdCoins();
  RefreshGrowGift();
  RefreshEquipGift();
  OnClickBuyShop();
}

void Shop::RefreshLockObj() { lockObj->SetActive(!saved::ShopUnlocked().Get()); }

void Shop::RefreshAdCoins() {
  for (const auto& tile : adItems) tile->RefreshLeftTime();
}

void Shop::RefreshGrowGift() {
  const bool hasNewbieGift = saved::Bought(ShopItemKey::BuyXinshou1).Get();
  // The growth gift counts only together with the newbie gift, so exactly one of the three tiles
  // is active whatever the records hold.
  const bool hasBoth = hasNewbieGift && saved::Bought(ShopItemKey::BuyGrow1).Get();
  xinshouGift->SetActive(!hasNewbieGift);
  growGift->SetActive(hasNewbieGift && !hasBoth);
  dayGift->SetActive(hasBoth);
  if (hasBoth) ShowDayGift();
  RebuildLayout(shopContent);
}

// Without a next pack the panel is hidden and the tile keeps its old key. Otherwise the key must
// be set before the refresh, which draws the tile for it.
void Shop::ShowDayGift() {
  const auto pack = NextDayPack();
  growGiftPanel->SetActive(pack.has_value());
  if (!pack) return;
  dayGift->itemkey = *pack;
  dayGift->RefreshDayGift();
}

void Shop::RefreshEquipGift() {
  equipPanel->SetActive(!saved::EquipGiftBought().Get());
  RebuildLayout(shopContent);
}

void Shop::RefreshGem() { shopBuyGem->RefreshGem(); }
void Shop::RefreshGold() { shopBuyCoin->RefreshCoin(); }
void Shop::RefreshWeekGift() { weekGift->RefrshForageGift(); }
void Shop::RefreshForeverGift() { foreverGift->RefrshForageGift(); }

// Reads the dots of the two card tiles as they were last drawn, so a card whose state has changed
// must be refreshed first. A locked shop shows no dot.
void Shop::RefreshRed() {
  const bool canOpen =
      UserData::GetItemNum(UserDataKey::VioletBox) > 0 || UserData::GetItemNum(UserDataKey::SuperiorCardBag) > 0;
  red->SetActive(saved::ShopUnlocked().Get() && (canOpen || weekGift->GetRedActive() || foreverGift->GetRedActive()));
}

void Shop::OnClickAdShop() {
  ShowTab(true);
  adRed->SetActive(false);
  AdTabSeen().Set(true);
}

void Shop::ShowTab(bool isAdTab) {
  buyPanel->SetActive(!isAdTab);
  selectImg1->SetActive(!isAdTab);
  adPanel->SetActive(isAdTab);
  selectImg2->SetActive(isAdTab);
  RebuildLayout(shopContent);
}

void Shop::onClickBuyZhlBtn() { UIManager::OpenUIWindow("ZhuHouLingBuyWindow"); }

// Scrolls to one fixed height and keeps x; the argument has no effect.
void Shop::MoveScrollRect(float /*moveY*/) {
  shopContent->SetLocalPosition({shopContent->LocalPosition().x, kScrolledContentY, 0});
}

}  // namespace game
