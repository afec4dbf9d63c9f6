#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

struct HttpRequest {
  std::string url;
  /// A request with a body is a POST, any other a GET.
  std::optional<std::string> body;
  /// Whole lines: "Name: value".
  std::vector<std::string> headers;
};

struct HttpResponse {
  /// 0 when no answer came.
  int status = 0;
  std::string body;
  /// Set for a network error, and for a status of 400 or more.
  std::string error;
};

/// One request under way. Releasing it abandons the request.
struct HttpTransfer {
  HttpRequest request;
  std::optional<HttpResponse> response;
};

/// Carries web requests without blocking.
class HttpClient {
 public:
  virtual ~HttpClient() = default;
  virtual void Start(std::weak_ptr<HttpTransfer> transfer) = 0;
  /// Gives each transfer that has ended its response.
  virtual void Poll() = 0;
};

/// The real network; certificates are verified.
std::shared_ptr<HttpClient> MakeCurlClient();

/// Web requests through the device's client, which is polled at the start of each frame. Without one they all fail.
struct Http {
  using Callback = std::function<void(const HttpResponse&)>;

  /// The callback runs once, on a later frame, whatever the scene is by then.
  static void Send(HttpRequest request, Callback callback);
  /// The same as a routine; stopping it abandons the request.
  static Routine Fetch(HttpRequest request, Callback callback);
  /// Percent-encodes a value for a query.
  static std::string Escape(std::string_view text);
};

}  // namespace engine
