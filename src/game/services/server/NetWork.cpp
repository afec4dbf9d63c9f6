/*
 * Keeps one TCP connection that sends framed text and logs what comes back. The receive thread
 * collects lines under a mutex, and the main thread takes them out in the input phase. Opening
 * closes the earlier connection first, and closing waits for the thread to end.
 */
#include "game/services/server/NetWork.h"

#include <mutex>
#include <thread>

#include "engine/platform/TcpSocket.h"

namespace game {
namespace {

constexpr int kByteValues = 256;
constexpr size_t kLengthSize = 2;
constexpr size_t kBufferSize = 1024;

// The low byte comes first: the bytes 44 and 1 make 44 + 256 * 1 = 300.
size_t LengthAt(std::string_view bytes, size_t offset) {
  return static_cast<unsigned char>(bytes.at(offset)) + kByteValues * static_cast<unsigned char>(bytes.at(offset + 1));
}

/// The socket and its receive thread. The log belongs to the main thread, so received lines wait for the next frame.
class Connection {
 public:
  Connection() {
    AtPhase(Phase::Input, [this] { LogReceived(); });
  }
  ~Connection() { Close(); }

  bool Open(const std::string& address, int port) {
    // The old thread must be joined first, as assigning to a running std::thread ends the program.
    Close();
    if (!socket.emplace().Connect(address, port)) return false;
    receiver = std::thread([this, endpoint = Str(address, ":", port)] { Received(endpoint); });
    return true;
  }

  bool Send(const std::string& bytes) const { return socket && socket->Send(bytes); }

  bool Close() {
    const bool wasConnected = socket && socket->Shutdown();
    // The shutdown comes first so that a waiting Receive can return; the socket is reset last
    // because the thread still uses it until joined.
    if (receiver.joinable()) receiver.join();
    socket.reset();
    return wasConnected;
  }

 private:
  /// Reads the first frame of each receive, until an empty one.
  void Received(const std::string& endpoint) {
    while (socket) {
      std::string buffer(kBufferSize, '\0');
      if (!socket->Receive(buffer) || LengthAt(buffer, 0) == 0) return;
      const std::lock_guard lock(mutex);
      lines.push_back("服务器返回数据：" + endpoint + ":" +
                      buffer.substr(2 * kLengthSize, LengthAt(buffer, kLengthSize)));
    }
  }

  void LogReceived() {
    const std::lock_guard lock(mutex);
    for (const std::string& line : std::exchange(lines, {})) Logger::Info(line);
  }

  std::optional<TcpSocket> socket;
  std::thread receiver;
  std::mutex mutex;
  List<std::string> lines;
};

}  // namespace

void NetWork::ConnectServer(const std::string& address, int port) {
  Logger::Info(Global<Connection>().Open(address, port) ? "连接成功" : "IP端口号错误或者服务器未开启");
}

// Framed twice, as replies are read: "hi" becomes 4, 0, 2, 0, h, i.
void NetWork::SendMessage(const std::string& data) { Send(WriteMessage(WriteMessage(data))); }

void NetWork::Send(const std::string& message) {
  if (!Global<Connection>().Send(message)) Logger::Info("未连接");
}

std::string NetWork::WriteMessage(const std::string& message) {
  const size_t length = message.size();
  // Two bytes hold at most 65535; 65536 / 256 is 256 and fails.
  if (length / kByteValues >= kByteValues) Fail(Str("A message of ", length, " bytes is too long for a frame"));
  return std::string{static_cast<char>(length % kByteValues), static_cast<char>(length / kByteValues)} + message;
}

void NetWork::Close() { Logger::Info(Global<Connection>().Close() ? "关闭客户端连接" : "未连接"); }

}  // namespace game
