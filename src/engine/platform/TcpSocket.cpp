/*
 * Owns one IPv4 TCP descriptor from constructor to destructor, and reports the outcome of the
 * calls on it as a plain bool. If the socket could not be opened, the descriptor is negative, so
 * those calls fail and nothing is closed.
 */
#include "engine/platform/TcpSocket.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace engine {

TcpSocket::TcpSocket() : descriptor(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP)) {}

TcpSocket::~TcpSocket() {
  if (descriptor >= 0) close(descriptor);
}

bool TcpSocket::Connect(const std::string& address, int port) const {
  sockaddr_in endpoint{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  return inet_pton(AF_INET, address.c_str(), &endpoint.sin_addr) == 1 &&
         connect(descriptor, reinterpret_cast<const sockaddr*>(&endpoint), sizeof endpoint) == 0;
}

// A send that takes only part of the bytes counts as failed.
bool TcpSocket::Send(std::string_view bytes) const {
  return send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool TcpSocket::Receive(std::span<char> buffer) const { return recv(descriptor, buffer.data(), buffer.size(), 0) > 0; }

bool TcpSocket::Shutdown() const { return shutdown(descriptor, SHUT_RDWR) == 0; }

}  // namespace engine
