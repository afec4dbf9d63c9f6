#pragma once

#include "game/services/Outside.h"
#include "standins/Store.h"

namespace standins {

/// The host application: payments and the login succeed at once, and nothing is charged.
class Host final : public Peer {
 public:
  explicit Host(Store& serverStore) : store(serverStore) {}

  Json Call(const std::string& method, const Json& arguments) override;
  /// Runs the callbacks that earlier calls have earned.
  void Deliver();

  /// By method: a JSON result, or the text of the callback with which a payment or a login fails.
  std::map<std::string, std::string> overrides;

 private:
  void Pay(const std::string& method, const Json& orderNumber, const std::string& callback, const std::string& success);
  void LogIn();
  std::string Answer(const std::string& method, const std::string& usual) const;

  Store& store;
  List<std::pair<std::string, std::string>> callbacks;
};

/// Any of the SDKs: it takes everything, and knows the device as a verified adult's.
class Sdk final : public Peer {
 public:
  Json Call(const std::string& method, const Json& arguments) override;
};

}  // namespace standins
