/*
 * Carries web requests over libcurl's multi interface, so that they advance a little with each
 * `Poll`. `Start` wraps a transfer in a `Connection`, kept in a map under its curl handle, by
 * which a completion message finds it again. Transfers are held weakly: when the caller drops one,
 * the next `Poll` cancels it.
 */
#include <curl/curl.h>

#include <map>

#include "engine/core/Error.h"
#include "engine/platform/HttpClient.h"

namespace engine {
namespace {

constexpr int kFirstErrorStatus = 400;

/// Names under ".invalid" are reserved for hosts that do not exist.
bool IsPlaceholder(const std::string& url) {
  // The parser isolates the host, so the ending in a path or query doesn't count. An address that
  // can't be parsed yields no host and is no placeholder.
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts{curl_url(), &curl_url_cleanup};
  char* host = nullptr;
  curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0);
  curl_url_get(parts.get(), CURLUPART_HOST, &host, 0);
  const std::unique_ptr<char, decltype(&curl_free)> owned{host, &curl_free};
  return host != nullptr && std::string_view(host).ends_with(".invalid");
}

/// One transfer's handle, attached to the multi handle for as long as it lives.
class Connection {
 public:
  Connection(CURLM* owner, std::weak_ptr<HttpTransfer> carried) : multi(owner), transfer(std::move(carried)) {
    if (!easy) Fail("Can't start a web request");
    // The transfer must still be alive here, as the lock isn't tested.
    Configure(transfer.lock()->request);
    curl_multi_add_handle(multi, Handle());
  }
  // Curl keeps `this` as the target for received bytes, so a connection must stay where it is.
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  // Runs before the members are destroyed, so the handle leaves the multi handle before it is
  // cleaned up.
  ~Connection() { curl_multi_remove_handle(multi, Handle()); }

  CURL* Handle() const { return easy.get(); }
  bool IsAbandoned() const { return transfer.expired(); }

  void Finish(CURLcode result) {
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpResponse response{.status = static_cast<int>(status), .body = std::move(received)};
    // A failed transfer takes precedence over the status, which is 0 if no answer came. The body
    // received so far is kept either way.
    if (result != CURLE_OK) {
      response.error = curl_easy_strerror(result);
    } else if (status >= kFirstErrorStatus) {
      response.error = "HTTP " + std::to_string(status);
    }
    if (const auto target = transfer.lock()) target->response = std::move(response);
  }

 private:
  static size_t Receive(char* bytes, size_t size, size_t count, void* self) {
    static_cast<Connection*>(self)->received.append(bytes, size * count);
    // Curl aborts the transfer if any other count than the one delivered comes back.
    return size * count;
  }

  void Configure(const HttpRequest& request) {
    // Appending may return a new head, so ownership is released to the call and taken back from
    // it.
    for (const std::string& line : request.headers) headers.reset(curl_slist_append(headers.release(), line.c_str()));
    curl_easy_setopt(Handle(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(Handle(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(Handle(), CURLOPT_NOSIGNAL, 1L);
    // Curl doesn't copy this list, which is why it is a member and declared before `easy`, to be
    // freed after it.
    curl_easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(Handle(), CURLOPT_WRITEFUNCTION, &Receive);
    curl_easy_setopt(Handle(), CURLOPT_WRITEDATA, this);
    if (!request.body) return;
    // The size must be set before the copy; otherwise curl would measure the body up to its first
    // zero byte.
    curl_easy_setopt(Handle(), CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    // Copied because the request may vanish with its transfer while curl is still sending.
    curl_easy_setopt(Handle(), CURLOPT_COPYPOSTFIELDS, request.body->c_str());
  }

  CURLM* multi;
  std::weak_ptr<HttpTransfer> transfer;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy{curl_easy_init(), &curl_easy_cleanup};
  std::string received;
};

/// Fails a request to a placeholder by itself, so that neither a name server nor a proxy hears of it.
class CurlClient final : public HttpClient {
 public:
  void Start(std::weak_ptr<HttpTransfer> transfer) override {
    if (const auto started = transfer.lock(); IsPlaceholder(started->request.url)) {
      started->response = HttpResponse{.error = "No address is set for this service"};
      return;
    }
    if (!multi) multi.reset(curl_multi_init());
    auto connection = std::make_unique<Connection>(multi.get(), std::move(transfer));
    // Read before the connection is moved into the map.
    CURL* const handle = connection->Handle();
    connections.emplace(handle, std::move(connection));
  }

  void Poll() override {
    std::erase_if(connections, [](const auto& entry) { return entry.second->IsAbandoned(); });
    if (connections.empty()) return;
    int count = 0;
    curl_multi_perform(multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
      // The extracted connection lives to the end of the statement, so the result is read before
      // detaching the handle invalidates the message.
      if (message->msg == CURLMSG_DONE)
        connections.extract(message->easy_handle).mapped()->Finish(message->data.result);
    }
  }

 private:
  /// Made by the first request, so that a run without any never starts the library.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{nullptr, &curl_multi_cleanup};
  // Declared after `multi`, so that every connection detaches before the multi handle is cleaned
  // up.
  std::map<CURL*, std::unique_ptr<Connection>> connections;
};

}  // namespace

std::shared_ptr<HttpClient> MakeCurlClient() { return std::make_shared<CurlClient>(); }

}  // namespace engine
