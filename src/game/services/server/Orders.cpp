// The server client's payment orders.

#include "game/services/host/AndroidManager.h"
#include "game/services/server/Message.h"
#include "game/shell/Params.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// What differs between the channels' order requests.
struct OrderForm {
  PayChannel channel;
  std::string url;
  std::string name;
  /// Reads the reply's "data", and gives the step that hands the payment to the host.
  Action (*readPayment)(const Json& data);
};

/// Throws unless the value is a text or an exact whole number that can stand in a pending order.
std::string FieldOf(const Json& value) {
  const std::string text = value.Text();
  const bool isExact = value.IsString() || value.GetKind() == Json::Kind::Integer;
  if (!isExact || text.empty() || Contains(text, "|")) Fail("A bad trade number: " + text);
  return text;
}

Action ReadWeChatPayment(const Json& data) {
  List<std::string> values;
  for (const char* name :
       {"appid", "partnerid", "prepayid", "nonceStr", "timeStamp", "package", "paySign", "signType"}) {
    values.push_back(data[name].Text());
  }
  return [values] {
    AndroidManager::Instance().WinXinPay(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
  };
}

Action ReadAlipayPayment(const Json& data) {
  return [orderText = data.AsString()] { AndroidManager::Instance().AliPay(orderText); };
}

void RequestOrder(const OrderForm& form, const std::string& productId, const std::string& price) {
  const std::string body =
      Json::Object({{"packageName", "Zavrosk游戏充值"}, {"outTradeNo", productId}, {"totalAmount", price}}).Dump();
  Logger::Info(Str("----", form.name, " ", body));
  const auto read = [form, productId](const Json& reply) -> Action {
    return [channel = form.channel, productId, tradeNo = FieldOf(reply["orderNO"]),
            pay = form.readPayment(reply["data"])] {
      AndroidManager::Instance().SetTradeOrder(tradeNo, channel, productId);
      pay();
    };
  };
  ServerData::Instance().StartPostRequest(
      form.url, SealMessage(body),
      HandleReply({.errorPrefix = Str("Request", form.name, " Error:"), .read = read, .onFailure = [] {
                     UIManager::OpenTip("支付错误");
                   }}));
}

/// Throws on a refusal, which tells nothing of the order: it stays pending for a later check.
bool IsPaid(PayChannel channel, const Json& reply) {
  if (!IsAccepted(reply)) Fail("The order check was refused: " + reply.Dump());
  if (channel == PayChannel::WEIXIN) return DataOf(reply)["trade_state"].AsString() == "SUCCESS";
  const Json& data = reply["data"];
  if (data["code"].Text() != "10000") return false;
  const std::string& status = data["trade_status"].AsString();
  return status == "TRADE_SUCCESS" || status == "TRADE_FINISHED";
}

}  // namespace

void ServerData::RequestPayOrder(const std::string& productId, const std::string& price) {
  RequestOrder({PayChannel::WEIXIN, Params::pay_order_url, "PayOrder", ReadWeChatPayment}, productId, price);
}

void ServerData::RequestAliPayOrder(const std::string& productId, const std::string& price) {
  RequestOrder({PayChannel::ALIPAY, Params::alipay_order_url, "AliPayOrder", ReadAlipayPayment}, productId, price);
}

void ServerData::RequestCheckOrder(const std::string& tradeNo, PayChannel channel, const std::string& productId) {
  const std::string body =
      SealMessage(Json::Object({{"packageName", Params::PackageName}, {"outTradeNo", tradeNo}}).Dump());
  Logger::Info("----CheckOrder " + body);
  const auto read = [=, this, buyer = openKey](const Json& reply) -> Action {
    // After a switch of accounts the order stays pending with its buyer.
    if (buyer != openKey) return nullptr;
    return [=, isPaid = IsPaid(channel, reply)] {
      AndroidManager::Instance().OnOrderQuerySuccess(isPaid, channel, tradeNo, productId);
    };
  };
  StartPostRequest(
      channel == PayChannel::WEIXIN ? Params::check_order_url : Params::alicheck_order_url, body,
      HandleReply(
          {.errorPrefix = "支付查询失败：", .logPrefix = "----CheckOrder Response ", .isSealed = true, .read = read}));
}

}  // namespace game
