// The bridge itself: calls to the host, and its callbacks for logins and videos.

#include "game/services/host/AndroidManager.h"

#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/Outside.h"
#include "game/services/Sdks.h"
#include "game/services/account/SettingWindow.h"
#include "game/services/ads/ADManager.h"
#include "game/services/analytics/AliyunLog.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/Log.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

// Packs the arguments into one Json array in the order given, which is the order the host's method
// receives them in. The reply is untyped, so callers check its kind before using it.
Json CallHost(const std::string& method, std::initializer_list<Json> arguments = {}) {
  return Outside::Call(Party::Host, method, Json::Array(arguments));
}

/// The fields of a callback's text; missing ones are empty.
List<std::string> FieldsOf(const std::string& text, int count) {
  // The list grows to the count but is never cut, so callers may index up to count - 1. "9000"
  // with a count of 2 gives "9000" and an empty text.
  auto fields = Split(text, '|');
  fields.resize(std::max(fields.Count(), count));
  return fields;
}

void ReportVideoShown(const std::string& adName, const std::string& placementId, const std::string& ecpm) {
  DataPlayer::Instance().ADShowEventWithADType();
  AttributionSdk::SetEvent("event_1");
  SensorsManager::Instance().AdButtonShow(adName, placementId, NumberHelper::ToDouble(ecpm));
  UserData::SetShowADTime();
}

}  // namespace

RUN_AT_LOAD(0, &AndroidManager::Init);

void AndroidManager::OnCreated() {
  Log::Init(!ApplicationManager::isRelease());
  PublisherSdk::Start();
}

void AndroidManager::Receive(const std::string& callback, const std::string& text) {
  // The names are the contract with the host and must match its spelling letter for letter. A null
  // handler marks a callback that is known and deliberately does nothing, while a name outside the
  // map fails.
  static const std::map<std::string, void (AndroidManager::*)(const std::string&)> handlers{
      {"OnShowAdCallback", &AndroidManager::OnShowAdCallback},
      {"OnWeiPayCallbeck", &AndroidManager::OnWeiPayCallbeck},
      {"OnAliPayCallbeck", &AndroidManager::OnAliPayCallbeck},
      {"OnWeiLoginSuccess", &AndroidManager::OnWeiLoginSuccess},
      {"OnWeiLoginFailed", &AndroidManager::OnWeiLoginFailed},
      {"OnU8RealnameResult", &AndroidManager::OnU8RealnameResult},
      {"OnWeiLoginCode", nullptr},
      {"OnOrderQueryFailed", nullptr}};
  // Has to come before the lookup below, since at() would throw an error that doesn't name the
  // callback.
  if (!handlers.contains(callback)) Fail("The bridge has no callback " + callback);
  if (const auto handler = handlers.at(callback)) Guard(callback + ": ", [&] { (this->*handler)(text); });
}

void AndroidManager::InitBattleSDK() {
  if (!IsAndroid()) return;
  const bool isDeveloping = ApplicationManager::isDeveloping();
  CallHost("initAds", {Params::ADAppKey, Params::VideoAdId, Params::AppName});
  CallHost("initAppLog", {Params::DataPlayerId, Params::Channel, isDeveloping});
  CallHost("setPublicProperties", {Params::AppName, Params::AppVersion});
  AttributionSdk::SetPrintLog(isDeveloping);
  AttributionSdk::Init(Params::TrackingAppKey, Params::Channel);
}

void AndroidManager::ExitGame() {
  if (IsAndroid()) CallHost("exitGame", {""});
}

// Comparing with Json(true) makes any other reply, such as a null or a text, count as not
// installed.
bool AndroidManager::isWXAppInstalled() { return CallHost("isWXAppInstalled") == Json(true); }
bool AndroidManager::JoinQQGroup(const std::string& key) { return CallHost("joinQQGroup", {key}) == Json(true); }

// The host is asked to log in before the check for WeChat, so without the app the player gets the
// tip and the event carries the reason. The outcome arrives later in OnWeiLoginSuccess or
// OnWeiLoginFailed.
void AndroidManager::LoginWeiXin() {
  if (!Outside::HasHost()) return;
  CallHost("weixinLogin");
  SensorsManager::Instance().LoginBtnClick();
  const bool isInstalled = isWXAppInstalled();
  if (!isInstalled) UIManager::OpenTip("请先安装微信");
  SensorsManager::Instance().LoginCall(isInstalled, isInstalled ? "" : "无微信");
}

void AndroidManager::U8SDKLogin() {
  if (Outside::HasHost()) CallHost("U8SDKLogin", {ServerData::Instance().openKey + DeviceUniqueId()});
}

void AndroidManager::U8SDKQueryAnt() {
  if (IsAndroid()) CallHost("U8SDKQueryAnt");
}

void AndroidManager::CopyQQ(const std::string& text) {
  if (!Outside::HasHost()) return GetDevice().setClipboard(text);
  CallHost("copyTextToClipboard", {text});
  CallHost("getTextFromClipboard");
}

int AndroidManager::GetSdkInt() {
  const Json level = CallHost("getSDKInt");
  // A reply that isn't a number gives 0, so a caller comparing with a minimum level sees the
  // lowest.
  return level.IsNumber() ? level.AsInt() : 0;
}

std::string AndroidManager::GetAnonymousId() {
  // Off Android the Json stays null, which isn't a string, and the result is empty.
  const Json id = IsAndroid() ? CallHost("getAnonymousId") : Json();
  return id.IsString() ? id.AsString() : "";
}

std::string AndroidManager::GetUserId() {
  // A player without a stored id is known by the registration time of the log, written as text.
  const std::string id = RecordManager::GetStringRecord("UserName", "UserId", "");
  return id.empty() ? Str(AliyunLog::GetAliyunLogRegTime()) : id;
}

// The host has no side for this either, so the event is noted and goes no further.
void AndroidManager::EventV3(const std::string& name, const std::string& json) {
  Outside::Get().onHandOver("host", "EventV3", Json::Array({name, json}), false);
}

void AndroidManager::WinXinPay(const std::string& appId, const std::string& partnerId, const std::string& prepayId,
                               const std::string& nonce, const std::string& timeStamp, const std::string& package,
                               const std::string& signature) {
  CallHost("pay", {appId, partnerId, prepayId, nonce, timeStamp, package, signature});
}

void AndroidManager::AliPay(const std::string& orderText) { CallHost("payV2", {orderText}); }

// The app's word that the payment went through grants nothing. It only starts CheckPay, and the
// goods follow once the server's answer reaches OnOrderQuerySuccess.
void AndroidManager::OnWeiPayCallbeck(const std::string& code) {
  if (code == kWeChatPaid) return CheckPay();
  OnPayFailed(code, PayChannel::WEIXIN, "");
}

void AndroidManager::OnAliPayCallbeck(const std::string& text) {
  // The result code comes first; the second field is reported as the transaction id of a failure.
  const auto fields = FieldsOf(text, 2);
  if (fields[0] == kAlipayPaid) return CheckPay();
  OnPayFailed(fields[0], PayChannel::ALIPAY, fields[1]);
}

// Follows one video through its events, the first field naming the event. The reward needs two of
// them: "verify" notes that it was earned, and "closed" then pays it out. A video closed without
// "verify" is reported but brings no reward.
void AndroidManager::OnShowAdCallback(const std::string& text) {
  const auto fields = FieldsOf(text, 4);
  const std::string& event = fields[0];
  SensorsManager& analytics = SensorsManager::Instance();
  if (event == "shown") {
    // Clears what the previous video earned; otherwise its "verify" would also pay for this one.
    isVerifyAd = false;
    // For "shown" the fields after the event are the ad's name, the placement and the ecpm.
    ReportVideoShown(fields[1], fields[2], fields[3]);
  } else if (event == "clicked") {
    analytics.AdShowClick();
  } else if (event == "verify") {
    isVerifyAd = true;
  } else if (event == "closed") {
    DataPlayer::Instance().ADShowEndEventWithADType("success");
    analytics.AdShowEnd("success", fields[1]);
    if (isVerifyAd) ADManager::Instance().RewardVideoFinishCallBack();
  } else if (event == "loading") {
    UIManager::OpenTip("广告加载中...");
  } else if (event == "error") {
    analytics.AdShowFail();
  }
}

void AndroidManager::OnWeiLoginSuccess(const std::string& openId) {
  // An empty id can't identify an account, so it is reported as a failure with an empty code.
  if (openId.empty()) return OnWeiLoginFailed("");
  SensorsManager::Instance().LoginBack(true, "0");
  // The id is handed on only while the settings window exists, since that window completes the
  // login.
  if (SettingWindow::Instance) SettingWindow::Instance->OnLoginSuccess(openId, "");
}

void AndroidManager::OnWeiLoginFailed(const std::string& code) { SensorsManager::Instance().LoginBack(false, code); }

void AndroidManager::OnU8RealnameResult(const std::string& text) {
  const auto fields = Split(text, '|');
  // The count is tested first, so that fields[1] exists below. A text with one field, or a first
  // field that isn't true, sends the player back to the login, and no age is stored.
  if (fields.Count() < 2 || !NumberHelper::ToBool(fields[0])) return U8SDKLogin();
  saved::UserAge().Set(NumberHelper::ToInteger(fields[1]));
}

}  // namespace game
