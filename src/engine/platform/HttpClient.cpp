/*
 * Starts web requests on the device's client and hands the replies to callbacks. The client gets
 * only a weak pointer, so whoever holds the transfer keeps the request alive: the dispatcher's
 * list for Send, the routine itself for Fetch. Both depend on the dispatcher, which polls the
 * client in the input phase.
 */
#include "engine/platform/HttpClient.h"

#include <cctype>

#include "engine/core/Error.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"

namespace engine {
namespace {

/// Polls the device's client, and holds the requests that no routine waits for.
class Dispatcher {
 public:
  Dispatcher() {
    AtPhase(Phase::Input, [this] { Step(); });
  }

  static std::shared_ptr<HttpTransfer> Start(HttpRequest request) {
    auto transfer = std::make_shared<HttpTransfer>(HttpTransfer{.request = std::move(request)});
    // Makes sure that the dispatcher exists, since its constructor registers the polling. Fetch
    // would otherwise wait for a client that nobody polls.
    Global<Dispatcher>();
    if (const auto& client = GetDevice().http) {
      client->Start(transfer);
    } else {
      // Only stored here, so that even this failure reaches Send's callback from a later Step and
      // not from within Send.
      transfer->response = HttpResponse{.error = "This device has no web client"};
    }
    return transfer;
  }

  void Send(HttpRequest request, Http::Callback callback) {
    waiting.push_back({Start(std::move(request)), std::move(callback)});
  }

 private:
  struct Waiter {
    std::shared_ptr<HttpTransfer> transfer;
    Http::Callback callback;
  };

  void Step() {
    if (const auto& client = GetDevice().http) client->Poll();
    // The list is emptied first, because a callback may send another request and so add to it
    // during the loop. New and unfinished requests wait for the next step.
    for (Waiter& waiter : std::exchange(waiting, {})) {
      if (waiter.transfer->response) {
        Guard("Web reply: ", [&] { waiter.callback(*waiter.transfer->response); });
      } else {
        waiting.push_back(std::move(waiter));
      }
    }
  }

  std::vector<Waiter> waiting;
};

}  // namespace

void Http::Send(HttpRequest request, Callback callback) {
  Global<Dispatcher>().Send(std::move(request), std::move(callback));
}

Routine Http::Fetch(HttpRequest request, Callback callback) {
  const auto transfer = Dispatcher::Start(std::move(request));
  co_await Until([&transfer] { return transfer->response.has_value(); });
  if (const auto& response = transfer->response) callback(*response);
}

std::string Http::Escape(std::string_view text) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  constexpr std::string_view kUnreserved = "-._~";
  std::string escaped;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    // The range check keeps the locale from passing bytes above 0x7F as letters.
    if ((byte < 0x80 && std::isalnum(byte) != 0) || kUnreserved.find(letter) != std::string_view::npos) {
      escaped += letter;
    } else {
      // A space, 32, gives 2 and 0 and becomes %20; a character of several UTF-8 bytes becomes one
      // such group for each byte.
      escaped += {'%', kHex[byte / 16], kHex[byte % 16]};
    }
  }
  return escaped;
}

}  // namespace engine
