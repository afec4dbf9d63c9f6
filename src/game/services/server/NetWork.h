#pragma once

#include "game/Game.h"
#include "game/shell/Params.h"

namespace game {

/// A TCP client that sends framed texts and logs those it receives. A frame is two little-endian 16-bit lengths, of the
/// rest and of the text, and then the text.
struct NetWork {
  static constexpr int kPort = 8080;

  static void ConnectServer(const std::string& address = Params::SocketAddress, int port = kPort);
  static void SendMessage(const std::string& data);
  /// Without a frame.
  static void Send(const std::string& message);
  /// Puts the length in front; throws when it takes more than 16 bits.
  static std::string WriteMessage(const std::string& message);
  static void Close();
};

}  // namespace game
