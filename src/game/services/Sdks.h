#pragma once

#include "game/Game.h"

namespace game {

/// The SDK that credits installs and payments to the advertisement that brought the player.
struct AttributionSdk {
  static void SetPrintLog(bool isOn);
  static void Init(const std::string& appKey, const std::string& channel);
  static std::string GetDeviceId();
  static void Register(const std::string& deviceId);
  static void SetEvent(const std::string& name);
  static void SetPayment(const std::string& tradeId, const std::string& type, const std::string& currency,
                         float amount);
};

NAMED_ENUM(ProtocolPage, User, Privacy, Identify);

/// The publisher's SDK: the device id, its protocol pages and the device's real-name check.
struct PublisherSdk {
  static void Start();
  static std::string GetDeviceId();
  /// False when there is no SDK to show the page.
  static bool ShowProtocol(ProtocolPage page);
  /// Runs one of the callbacks on a later frame; the failure when there is no SDK.
  static void QueryRealName(std::function<void(bool isAdult, bool isVerified)> onSuccess,
                            std::function<void(int number, const std::string& message)> onFailure);
};

}  // namespace game
