/*
 * Plays the native side of the game's platform calls. Plain queries are answered at once, while
 * payments and logins queue a callback that waits for `Deliver`. An override replaces a method's
 * usual answer, and for payments and the WeChat login its mere presence also means that the action
 * did not succeed.
 */
#include "standins/Host.h"

#include "game/services/host/AndroidManager.h"
#include "standins/Content.h"
#include "standins/Routes.h"

namespace standins {

Json Host::Call(const std::string& method, const Json& arguments) {
  if (method == "isWXAppInstalled" || method == "joinQQGroup") return Json::Parse(Answer(method, "true"));
  if (method == "getSDKInt") return Json::Parse(Answer(method, "30"));
  if (method == "getAnonymousId") return DeviceUniqueId();
  if (method == "getTextFromClipboard") return GetDevice().getClipboard();

  if (method == "copyTextToClipboard") GetDevice().setClipboard(arguments[0].AsString());
  if (method == "pay") Pay(method, arguments[2], "OnWeiPayCallbeck", "0");
  if (method == "payV2") Pay(method, arguments[0], "OnAliPayCallbeck", "9000|sandbox");
  if (method == "weixinLogin") LogIn();
  if (method == "U8SDKLogin") callbacks.emplace_back("OnU8RealnameResult", Answer(method, "true|30"));
  // Methods that answer by callback, and unknown ones, return null.
  return {};
}

void Host::Deliver() {
  // The queue is emptied before the first callback runs, so a call made from inside one waits for
  // the next `Deliver` and does not change the list being walked.
  for (const auto& [name, text] : std::exchange(callbacks, {})) AndroidManager::Instance().Receive(name, text);
}

void Host::Pay(const std::string& method, const Json& orderNumber, const std::string& callback,
               const std::string& success) {
  // The order is paid before its callback is queued, so the store already shows the payment when
  // the game hears of it.
  if (!overrides.contains(method)) MarkPaid(store, orderNumber.Text());
  callbacks.emplace_back(callback, Answer(method, success));
}

void Host::LogIn() {
  const std::string method = "weixinLogin";
  callbacks.emplace_back(overrides.contains(method) ? "OnWeiLoginFailed" : "OnWeiLoginSuccess",
                         Answer(method, kWeChatOpenId));
}

std::string Host::Answer(const std::string& method, const std::string& usual) const {
  return overrides.contains(method) ? overrides.at(method) : usual;
}

Json Sdk::Call(const std::string& method, const Json&) {
  if (method == "queryRealName") return Json::Object({{"adult", true}, {"verified", true}});
  return {};
}

}  // namespace standins
