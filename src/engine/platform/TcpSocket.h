#pragma once

#include <span>
#include <string>
#include <string_view>

namespace engine {

/// A blocking IPv4 stream socket. One thread may receive while another sends.
class TcpSocket {
 public:
  TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket();

  bool Connect(const std::string& address, int port) const;
  bool Send(std::string_view bytes) const;
  /// Waits for bytes; false at the end of the stream and on an error.
  bool Receive(std::span<char> buffer) const;
  /// Ends both directions, and with them a waiting `Receive`.
  bool Shutdown() const;

 private:
  int descriptor;
};

}  // namespace engine
