#pragma once

#include "game/Game.h"

namespace game {

/// Who the game calls by method name.
NAMED_ENUM(Party, Host, Analytics, Attribution, Publisher);

/// The other side of such calls: the host application or an SDK.
class Peer {
 public:
  virtual ~Peer() = default;
  virtual Json Call(const std::string& method, const Json& arguments) = 0;
};

/// What this run is linked to. An executable fills it in before the first scene; by default it is linked to nothing.
struct Outside {
  static Outside& Get() { return Global<Outside>(); }

  /// The peer's answer, or null when there is no such peer.
  static Json Call(Party party, const std::string& method, const Json& arguments = Json::Array());
  /// Payments and logins need a host application.
  static bool HasHost() { return IsAndroid() || Get().peers.contains(Party::Host); }

  /// The server client's hand-offs send nothing unless this is set.
  bool hasGameServer = false;
  std::map<Party, std::shared_ptr<Peer>> peers;
  /// Tells of everything handed over: to whom, its name, its body, and whether anyone took it.
  Event<const std::string&, const std::string&, const Json&, bool> onHandOver;
};

inline bool IsMobile() { return IsAndroid() || IsIos(); }
/// The same text in every run on this device.
std::string DeviceUniqueId();

}  // namespace game
