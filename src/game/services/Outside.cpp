#include "game/services/Outside.h"

namespace game {

Json Outside::Call(Party party, const std::string& method, const Json& arguments) {
  Outside& outside = Get();
  const bool isPresent = outside.peers.contains(party);
  outside.onHandOver(ToLower(NameOf(party)), method, arguments, isPresent);
  return isPresent ? outside.peers.at(party)->Call(method, arguments) : Json();
}

std::string DeviceUniqueId() { return "0"; }

}  // namespace game
