#pragma once

#include "game/services/Service.h"

namespace game {

/// Reports a small stream of events to the host application's own log, on Android.
class DataPlayer final : public Service<DataPlayer> {
 public:
  static constexpr const char* kObjectName = "DataPlayer";

  /// The host starts its log itself.
  void InitDT(const std::string& /*appId*/, const std::string& /*appName*/) {}
  void AdClickEventWithADType(const std::string& positionType, const std::string& position);
  void ADShowEventWithADType();
  void ADShowEndEventWithADType(const std::string& result);
  void StartPlayEventWithName(const std::string& matchName);
  void EndPlayEventWithName(const std::string& matchName, const std::string& result, int duration);
  void GameInitInfoEventWithLevel();
  void Event(const std::string& name, const std::string& key, const std::string& value,
             const std::string& position = "");
  void RechargeGetEvent(const std::string& name, const std::string& titleKey, const std::string& title,
                        const std::string& amountKey = "", int amount = 0);
  /// Builds the report of a purchase, which is not sent.
  Json PurchaseEvent(const std::string& type, const std::string& name, int price);

 private:
  Json adData = Json::Object();
};

}  // namespace game
