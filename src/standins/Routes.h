#pragma once

#include "standins/Store.h"

namespace standins {

/// Which halves of an exchange are encrypted with the message key.
enum class Sealed { Neither, Request, Both };

/// One endpoint of the stand-in server.
struct Route {
  /// The setting that holds its address; tests name it so.
  std::string name;
  std::string url;
  Sealed sealed;
  /// The request of a GET is null. Throwing answers with status 400.
  Json (*answer)(Store& store, const Json& request);
};

List<Route> Routes();
std::optional<Route> FindRoute(const std::string& url);

/// When the servers were merged, in Unix seconds: just before the sandbox first ran.
std::string MergeTime(Store& store);
/// Takes the money for an order, as the payment services would.
void MarkPaid(Store& store, const std::string& orderNumber);

}  // namespace standins
