#pragma once

#include "engine/platform/HttpClient.h"
#include "standins/Routes.h"

namespace standins {

/// How an endpoint misbehaves. `Delay` does its work at once and answers late; the others do no work.
NAMED_ENUM(Trouble, Ok, Down, Error, Refuse, Garbage, Delay, Reply);

/// The game server and the outside web services, in the place of the network.
class GameServer final : public HttpClient {
 public:
  static constexpr const char* kEveryRoute = "all";

  void Start(std::weak_ptr<HttpTransfer> transfer) override;
  void Poll() override;
  /// Does the work of the requests that have come in. Their answers wait for `Poll`.
  void Serve();

  /// `detail` is the seconds of a `Delay`, or the text of a `Reply` before any encryption.
  void SetTrouble(const std::string& route, Trouble trouble, const std::string& detail = "");

  Store store;

 private:
  struct Exchange {
    std::weak_ptr<HttpTransfer> transfer;
    HttpRequest request;
    std::optional<HttpResponse> response;
    float due = 0;
  };
  struct Misbehaviour {
    Trouble trouble = Trouble::Ok;
    std::string detail;
  };

  void Serve(Exchange& exchange);
  HttpResponse Answer(const Route& route, const HttpRequest& request, const Misbehaviour& how);

  List<Exchange> exchanges;
  std::map<std::string, Misbehaviour> troubles;
};

/// A request's body as the server reads it; null for a GET.
Json ReadRequest(const Route& route, const std::optional<std::string>& body);

}  // namespace standins
