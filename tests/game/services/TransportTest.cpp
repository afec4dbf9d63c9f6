// The real web client and the socket, against peers on the loopback interface.

#include <httplib.h>

#include "engine/platform/HttpClient.h"
#include "game/services/Outside.h"
#include "game/services/server/NetWork.h"
#include "game/services/server/ServerData.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace testing;
using namespace std::string_literals;

// The fixture runs the game's frames on the test's own thread and the peer server on a second one,
// so a request moves on only while RunUntil keeps running frames.
class TransportTest : public EngineTest {
 protected:
  TransportTest() {
    GetDevice().http = MakeCurlClient();
    Outside::Get().hasGameServer = true;
  }
  // A std::thread that is still joinable when destroyed ends the program, so the server is stopped
  // and its thread joined first. Tests that never called Serve have nothing to stop.
  ~TransportTest() override {
    if (!serving.joinable()) return;
    server->stop();
    serving.join();
  }

  /// Gives the server's host and port.
  std::string Serve() {
    // An idle connection would hold up the server's stop for seconds.
    server->set_keep_alive_max_count(1);
    // Binding before the thread starts gives the port at once. Waiting for is_running then makes
    // sure that the destructor's stop meets a server that is already listening.
    const int port = server->bind_to_any_port("127.0.0.1");
    serving = std::thread([this] { server->listen_after_bind(); });
    RunUntil([this] { return server->is_running(); });
    return Str("127.0.0.1:", port);
  }

  // Gives up silently after 10000 frames, at least ten seconds, so the caller's expectations have
  // to notice a condition that never came true. A condition that already holds runs no frame.
  void RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 10000 && !condition(); ++frame) {
      RunFrames();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  /// The state and the text that the handler gets.
  std::string Ask(const std::string& url, const std::optional<std::string>& body = {}) {
    std::string outcome;
    const auto note = [&](NetState state, const std::string& text) { outcome += Str(state, " ", text); };
    // The presence of a body chooses the method, not its length: an empty string would still be
    // posted.
    body ? ServerData::Instance().StartPostRequest(url, *body, note)
         : ServerData::Instance().StartGetRequest(url, note);
    RunUntil([&] { return !outcome.empty(); });
    return outcome;
  }

  std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
  std::thread serving;
};

TEST_F(TransportTest, RepliesAndFailuresReachTheHandler) {
  server->Post("/echo", [](const httplib::Request& request, httplib::Response& response) {
    response.set_content(request.get_header_value("Content-Type") + " " + request.body, "text/plain");
  });
  server->Get("/(\\d+)", [](const httplib::Request& request, httplib::Response& response) {
    response.status = std::stoi(request.matches[1]);
  });
  const std::string base = "http://" + Serve();

  // The zero byte in the middle shows that the body goes by its length both ways. The s suffix is
  // needed, since a plain literal would end there.
  EXPECT_EQ(Ask(base + "/echo", "甲\0乙"s), "Success application/json 甲\0乙"s);
  EXPECT_EQ(Ask(base + "/200"), "Success ");
  // Of the replies without a body, 200 is a success, 204 a ResponseError and 500 an Error, so the
  // handler can tell the last two apart.
  EXPECT_EQ(Ask(base + "/204"), "ResponseError HTTP 204");
  EXPECT_EQ(Ask(base + "/500"), "Error HTTP 500");
  EXPECT_THAT(Ask("http://127.0.0.1:1/"), StartsWith("Error "));
  EXPECT_THAT(Ask("file:///proc/version"), StartsWith("Error "));
}

TEST_F(TransportTest, AnUnknownCertificateIsRefused) {
  // The certificate is its own issuer and is signed with its own key, so no authority vouches for
  // it. It is valid from now for 3600 seconds, which rules out expiry as the cause of the refusal.
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  // The plain server has to be replaced before Serve binds and starts the thread. OpenSSL counts
  // its references, so the server can outlive the two local pointers.
  server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());

  EXPECT_THAT(Ask("https://" + Serve()), AllOf(StartsWith("Error "), HasSubstr("certificate")));
}

TEST_F(TransportTest, NotEvenAProxyHearsOfAPlaceholderAddress) {
  server->Get(".*", [](const httplib::Request&, httplib::Response& response) { response.body = "heard"; });
  const char* const usual = std::getenv("http_proxy");
  // setenv may invalidate the pointer from getenv, hence the copy.
  const std::string usualProxy = usual != nullptr ? usual : "";
  setenv("http_proxy", Serve().c_str(), 1);
  // This reply proves that requests do pass through the proxy. Without it, the error below could
  // not show that the placeholder address was held back.
  EXPECT_EQ(Ask("http://identity.example/check"), "Success heard");
  EXPECT_THAT(Ask("http://identity.zavrosk.invalid:81/check?name=a"), StartsWith("Error "));
  setenv("http_proxy", usualProxy.c_str(), 1);
}

TEST_F(TransportTest, TheIdentityCheckEscapesItsQuery) {
  // The weak pointer keeps no transfer alive, so the test can see when the routine lets go of it.
  struct Recorder : HttpClient {
    void Start(std::weak_ptr<HttpTransfer> started) override { transfer = std::move(started); }
    void Poll() override {}
    std::weak_ptr<HttpTransfer> transfer;
  };
  const auto recorder = std::make_shared<Recorder>();
  GetDevice().http = recorder;
  const auto form = Node::Create("form")->Add<Component>();
  form->StartRoutine(ServerData::Instance().Certification("1&x=2", "张 三", nullptr));
  // Unescaped, the & in the number would begin a second parameter x. It becomes %26, = becomes %3D
  // and the space %20.
  EXPECT_THAT(recorder->transfer.lock()->request.url, EndsWith("/puhui?idcard=1%26x%3D2&name=%E5%BC%A0%20%E4%B8%89"));

  // An inactive form stops its routine, and with it goes the last owner of the transfer.
  form->SetActive(false);
  RunFrames(2);
  EXPECT_TRUE(recorder->transfer.expired());
}

TEST_F(TransportTest, TheSocketSendsAndReceivesFrames) {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  // The port was left at zero, so the system picks a free one, which getsockname reads back.
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
  listen(listener, 1);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  List<std::string> log;
  Logger::SetListener([&](const std::string& line, LogLevel) { log.push_back(line); });
  Logger::SetEnabled(true);

  NetWork::Send("early");
  NetWork::ConnectServer("no address");
  NetWork::ConnectServer("127.0.0.1", ntohs(address.sin_port));
  const int peer = accept(listener, nullptr, nullptr);
  NetWork::SendMessage("abc");
  NetWork::SendMessage("");
  NetWork::Send("abc");
  // The outer length counts the text plus two bytes, so 65534 makes 65536, one more than 16 bits
  // hold.
  EXPECT_THROW(NetWork::SendMessage(std::string(65534, 'x')), Error);
  // The bytes expected are 7 for the framed "abc", 4 for the empty message and 3 for the unframed
  // "abc".
  std::string received(14, '?');
  recv(peer, received.data(), received.size(), MSG_WAITALL);
  send(peer, received.data(), 7, 0);
  // Two failures, the connection and the echoed message make four lines; Close adds the fifth.
  RunUntil([&] { return log.Count() == 4; });
  NetWork::Close();
  Logger::SetListener({});
  close(peer);
  close(listener);

  EXPECT_EQ(received, "\5\0\3\0abc\2\0\0\0abc"s);
  EXPECT_THAT(log, ElementsAre("未连接", "IP端口号错误或者服务器未开启", "连接成功",
                               Str("服务器返回数据：127.0.0.1:", ntohs(address.sin_port), ":abc"), "关闭客户端连接"));
}

}  // namespace
}  // namespace game
