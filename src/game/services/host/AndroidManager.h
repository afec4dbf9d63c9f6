#pragma once

#include "game/services/Service.h"
#include "game/services/host/PayChannel.h"
#include "game/tables/ShopTables.h"

namespace game {

/// The distribution channel of a build.
NAMED_ENUM(AndroidPlatform, QUILTANE, BRENLOWJUHE, DORVIK, WEIXIN, QN);

/// The bridge to the host application, and the purchase flow that runs over it.
class AndroidManager final : public Service<AndroidManager> {
 public:
  static constexpr const char* kObjectName = "AndroidManager";

  void OnCreated() override;
  /// How the host calls back: by the name of one of the `On…` operations, with one text.
  void Receive(const std::string& callback, const std::string& text);

  void InitBattleSDK();
  void ExitGame();
  bool isWXAppInstalled();
  void LoginWeiXin();
  void U8SDKLogin();
  void U8SDKQueryAnt();
  void CopyQQ(const std::string& text);
  int GetSdkInt();
  std::string GetAnonymousId();
  bool JoinQQGroup(const std::string& key);
  std::string GetUserId();
  /// Whether the player has logged in with WeChat, and is no longer a guest.
  static bool IsWeChatAccount();

  // The host has no side for these.
  void ShowAd() {}
  void SetLogEnable(bool /*isOn*/) {}
  void TrackInstallation() {}
  void EventV3(const std::string& name, const std::string& json);

  /// Opens the checkout for a product.
  void Pay(ShopItemKey product);
  void SetTradeOrder(const std::string& tradeNo, PayChannel channel, const std::string& productId);
  void WinXinPay(const std::string& appId, const std::string& partnerId, const std::string& prepayId,
                 const std::string& nonce, const std::string& timeStamp, const std::string& package,
                 const std::string& signature);
  void AliPay(const std::string& orderText);
  /// Asks the server whether the pending order has been paid.
  void CheckPay();
  void OnOrderQuerySuccess(bool isPaid, PayChannel channel, const std::string& tradeNo, const std::string& productId);
  /// Grants the product in `adType`.
  void PayCallBack();
  void ShowBangDingTips();

  void OnShowAdCallback(const std::string& text);
  void OnWeiPayCallbeck(const std::string& code);
  void OnAliPayCallbeck(const std::string& text);
  void OnWeiLoginSuccess(const std::string& openId);
  void OnWeiLoginFailed(const std::string& code);
  void OnU8RealnameResult(const std::string& text);

  AndroidPlatform platform = AndroidPlatform::DORVIK;
  bool isVerifyAd = false;
  /// The product of the purchase under way.
  ShopItemKey adType = ShopItemKey::None;

 private:
  // The result codes of a successful payment.
  static constexpr const char* kWeChatPaid = "0";
  static constexpr const char* kAlipayPaid = "9000";

  void OnPayFailed(const std::string& code, PayChannel channel, const std::string& transactionId);
  void Settle(PayChannel channel, const std::string& tradeNo, ShopItemKey product);
};

}  // namespace game
