/*
 * Runs the checkout sheet: it slides in, shows one product, and on confirmation asks the server
 * for an Alipay or WeChat order. OnOpen resets the sheet and PayWay then fills in the product,
 * which Order and CheckNonage read from m_adType. Closing takes a moment because the sheet slides
 * out first, and isLeaving marks that time so that taps are ignored and a new product can bring
 * the sheet back.
 */
#include "game/shop/checkout/PayWayWindow.h"

#include "game/player/NumberHelper.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/host/AndroidManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/windows/UIManager.h"
#include "game/shop/recharge/RechargeManager.h"

namespace game {
namespace {

constexpr float kSlideDistance = 605;
constexpr float kSlideSeconds = 0.2F;

/// What a player under an age may spend, in yuan.
struct AgeLimit {
  int underAge;
  int perPurchase;
  int inTotal;
  const char* refusal;
};

// Lies below any price from 0 up, so a row with this limit refuses every such purchase.
constexpr int kNothing = -1;
// Must stay sorted by rising age, because CheckNonage decides by the first row whose age the
// player is under. A player of 10 passes the first row and is held to 50 and 200.
constexpr AgeLimit kAgeLimits[] = {{8, kNothing, kNothing, "小于8周岁的玩家，不得充值"},
                                   {16, 50, 200, "小于16周岁的玩家，单次限额50元 ，月累计限额200元"},
                                   {18, 100, 400, "小于18周岁的玩家，单次限额100元 ，月累计限额400元"}};

const std::string& PriceOf(ShopItemKey product) { return DataShopItem::Row(product)[ShopItemType::Price]; }

}  // namespace

REGISTER_WINDOW(PayWayWindow);

void PayWayWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(bg, unavailableNote, toggle1, nameText, priceText);
  BIND_HANDLERS(OnClickConfirmBtn);
}

void PayWayWindow::OnCreated() {
  UIWindowBase::OnCreated();
  // Read once, before any slide moves bg; both slides are measured from this place.
  restingPlace = bg->AnchoredPosition();
}

void PayWayWindow::OnOpen() {
  isLeaving = false;
  unavailableNote->SetActive(!Outside::HasHost());
  // Stops a slide that is still running, so that two tweens don't move bg at once.
  tween::Kill(bg);
  bg->SetAnchoredPosition(restingPlace);
  tween::AnchorMoveY(bg, restingPlace.y + kSlideDistance, kSlideSeconds).SetEase(Ease::InOutSine).SetUnscaled();
  AndroidManager::Instance().CheckPay();
}

void PayWayWindow::PayWay(ShopItemKey product) {
  // A sheet that is sliding out still counts as open, so the window manager has not opened it anew.
  if (isLeaving) OnOpen();
  m_adType = product;
  nameText->SetText(DataShopItem::Row(product)[ShopItemType::Name]);
  priceText->SetText("￥" + PriceOf(product));
}

void PayWayWindow::OnClickClose() {
  // Only the first call starts the slide; later ones find the flag already set and return.
  if (std::exchange(isLeaving, true)) return;
  tween::Kill(bg);
  tween::AnchorMoveY(bg, restingPlace.y, kSlideSeconds).SetEase(Ease::OutSine).SetUnscaled().OnComplete([this] {
    // The window may have been closed some other way during the slide.
    if (IsOpen()) UIManager::CloseUIWindow(this);
  });
}

void PayWayWindow::OnClickConfirmBtn() {
  if (isLeaving || !Outside::HasHost()) return;
  Order();
  OnClickClose();
}

void PayWayWindow::Order() const {
  if (toggle1->IsOn()) {
    ServerData::Instance().RequestAliPayOrder(NameOf(m_adType), PriceOf(m_adType));
  } else if (AndroidManager::Instance().isWXAppInstalled()) {
    ServerData::Instance().RequestPayOrder(NameOf(m_adType), PriceOf(m_adType));
  } else {
    UIManager::OpenTip("请先安装微信");
    SensorsManager::Instance().PayCall(m_adType, "", PayChannel::WEIXIN, "失败-无微信");
  }
}

bool PayWayWindow::CheckNonage() const {
  const int price = NumberHelper::ToInteger(PriceOf(m_adType));
  // Saturates instead of wrapping, since an overflowed negative total would pass the limit. At age
  // 15, a price of 30 on top of 180 makes 210, which is over 200 and is refused although 30 alone
  // is allowed.
  const int total = SaturatingAdd(price, RechargeManager::Instance().GetTotalRecharge());
  for (const AgeLimit& limit : kAgeLimits) {
    if (saved::UserAge().Get() >= limit.underAge) continue;
    if (price <= limit.perPurchase && total <= limit.inTotal) return true;
    UIManager::OpenTip(limit.refusal);
    return false;
  }
  return true;
}

}  // namespace game
