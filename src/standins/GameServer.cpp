/*
 * Answers the game's HTTP requests inside the process. `Start` queues a copy of the request,
 * `Serve` works out the missing answers and saves the store, and `Poll` does the same and then
 * hands over the answers that are due. A trouble set for a route takes effect when a request is
 * served, not when it is started.
 */
#include "standins/GameServer.h"

#include "game/services/server/Message.h"

namespace standins {
namespace {

HttpResponse Failure(int status) { return {.status = status, .error = Str("HTTP ", status)}; }
HttpResponse Success(std::string body) { return {.status = 200, .body = std::move(body)}; }

HttpResponse Success(const Route& route, const std::string& text) {
  return Success(route.sealed == Sealed::Both ? SealMessage(text) : text);
}

}  // namespace

Json ReadRequest(const Route& route, const std::optional<std::string>& body) {
  if (!body) return {};
  // Requests are opened for every sealing but `Neither`, whereas answers are sealed for `Both`
  // alone.
  return Json::Parse(route.sealed == Sealed::Neither ? *body : OpenMessage(*body));
}

void GameServer::Start(std::weak_ptr<HttpTransfer> transfer) {
  // The transfer must be alive here. Later the caller may drop it: the copied request is still
  // served, and `Poll` discards the answer.
  exchanges.push_back({.transfer = transfer, .request = transfer.lock()->request});
}

void GameServer::Poll() {
  Serve();
  std::erase_if(exchanges, [](const Exchange& exchange) {
    if (exchange.due > Time::UnscaledNow()) return false;
    if (const auto transfer = exchange.transfer.lock()) transfer->response = exchange.response;
    return true;
  });
}

void GameServer::Serve() {
  for (Exchange& exchange : exchanges) {
    // An exchange waiting out its delay already has an answer and must not do its work twice.
    if (!exchange.response) Serve(exchange);
  }
  store.Save();
}

void GameServer::Serve(Exchange& exchange) {
  const auto route = FindRoute(exchange.request.url);
  if (!route) {
    exchange.response = Failure(404);
    return;
  }
  const Misbehaviour& how = troubles[route->name];
  if (how.trouble == Trouble::Delay) exchange.due = Time::UnscaledNow() + ParseFloat(how.detail);
  // Stands if `Answer` throws, so that a failing request still gets a reply and is not served
  // again.
  exchange.response = Failure(400);
  Guard("Stand-in server, " + route->name + ": ", [&] { exchange.response = Answer(*route, exchange.request, how); });
}

HttpResponse GameServer::Answer(const Route& route, const HttpRequest& request, const Misbehaviour& how) {
  // An offline device overrides whatever trouble is set.
  switch (GetDevice().networkReachable ? how.trouble : Trouble::Down) {
    case Trouble::Down: return {.error = "Could not connect to the server"};
    case Trouble::Error: return Failure(500);
    case Trouble::Refuse: return Success(route, R"({"code":"1","msg":"Refused"})");
    // Skips the sealing, so that the client gets unreadable text on sealed routes too.
    case Trouble::Garbage: return Success("<html>\xff{[");
    case Trouble::Reply: return Success(route, how.detail);
    default: return Success(route, route.answer(store, ReadRequest(route, request.body)).Dump());
  }
}

void GameServer::SetTrouble(const std::string& route, Trouble trouble, const std::string& detail) {
  // Checked before any route changes, because `Serve` later parses this text as seconds.
  if (trouble == Trouble::Delay && !TryParseFloat(detail)) Fail("A delay needs its seconds");
  bool isKnown = false;
  for (const Route& known : Routes()) {
    if (route != known.name && route != kEveryRoute) continue;
    troubles[known.name] = {trouble, detail};
    isKnown = true;
  }
  if (!isKnown) Fail("The stand-in server has no route \"" + route + "\"");
}

}  // namespace standins
