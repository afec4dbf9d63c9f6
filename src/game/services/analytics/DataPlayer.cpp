/*
 * Packs game events as JSON and hands them to the Android host; on other platforms Send drops
 * them. Most methods build their event from their arguments alone. The ad events are the
 * exception: the click stores the placement in adData, and the show and show-end events send that
 * same object, so they must follow the click they belong to.
 */
#include "game/services/analytics/DataPlayer.h"

#include "game/player/UserData.h"
#include "game/services/host/AndroidManager.h"

namespace game {
namespace {

void Send(const std::string& name, const Json& event) {
  if (IsAndroid()) AndroidManager::Instance().EventV3(name, event.Dump());
}

}  // namespace

RUN_AT_LOAD(0, &DataPlayer::Init);

void DataPlayer::AdClickEventWithADType(const std::string& positionType, const std::string& position) {
  adData = Json::Object({{"ad_position_type", positionType}, {"ad_position", position}, {"ad_type", "激励视频"}});
  Send("gt_ad_button_click", adData);
}

// Before any click adData is an empty object, and the event goes out without a placement.
void DataPlayer::ADShowEventWithADType() { Send("gt_ad_show", adData); }
void DataPlayer::ADShowEndEventWithADType(const std::string& result) {
  // Set changes adData itself, so the result stays in it until the next click builds a new object.
  Send("gt_ad_show_end", adData.Set("result", result));
}

void DataPlayer::StartPlayEventWithName(const std::string& matchName) {
  Send("gt_start_play", Json::Object({{"ectype_name", matchName}}));
}

void DataPlayer::EndPlayEventWithName(const std::string& matchName, const std::string& result, int duration) {
  Send("gt_end_play", Json::Object({{"ectype_name", matchName}, {"result", result}, {"duration", duration}}));
}

void DataPlayer::GameInitInfoEventWithLevel() {
  // Level and balances are read at the moment of the call, with the coins converted to int.
  Send("gt_init_info", Json::Object({{"lev", UserData::GetLevel()},
                                     {"coin_left", ToInt(UserData::GetCoin())},
                                     {"gem_left", UserData::GetDiamond()}}));
}

void DataPlayer::Event(const std::string& name, const std::string& key, const std::string& value,
                       const std::string& position) {
  Json event = Json::Object({{key, value}});
  // An empty position leaves the key out instead of sending an empty text.
  if (!position.empty()) event.Set("position", position);
  Send(name, event);
}

void DataPlayer::RechargeGetEvent(const std::string& name, const std::string& titleKey, const std::string& title,
                                  const std::string& amountKey, int amount) {
  Json event = Json::Object({{titleKey, title}});
  // The key decides and not the amount: an amount of 0 is sent when its key is given, and an
  // amount without a key is dropped.
  if (!amountKey.empty()) event.Set(amountKey, amount);
  Send(name, event);
}

// The count, currency, success and channel are fixed, so the result describes one successful
// purchase whatever the arguments are.
Json DataPlayer::PurchaseEvent(const std::string& type, const std::string& name, int price) {
  return Json::Object({{"content_type", type},
                       {"content_name", name},
                       {"content_num", 1},
                       {"currency_amount", price},
                       {"currency", "人民币"},
                       {"is_success", "yes"},
                       {"payment_channel", "微信"}});
}

}  // namespace game
