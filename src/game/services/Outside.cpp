/*
 * Passes calls by name to the peer linked for a party, and keeps an id for this device in the
 * preferences.
 */
#include "game/services/Outside.h"

#include "engine/platform/Preferences.h"

namespace game {

Json Outside::Call(Party party, const std::string& method, const Json& arguments) {
  Outside& outside = Get();
  const bool isPresent = outside.peers.contains(party);
  // Raised before the peer runs, and also when there is none, so listeners hear of each call.
  outside.onHandOver(ToLower(NameOf(party)), method, arguments, isPresent);
  return isPresent ? outside.peers.at(party)->Call(method, arguments) : Json();
}

std::string DeviceUniqueId() {
  constexpr const char* kKey = "DeviceId";
  if (!Preferences::Has(kKey)) {
    RandomStream dice(GetDevice().seed ^ static_cast<std::uint64_t>(DateTime::UtcNow().UnixMilliseconds()));
    // Stored once, so later runs read this id back and draw no new one.
    Preferences::SetString(kKey, Str(dice.Next()));
  }
  return Preferences::GetString(kKey);
}

}  // namespace game
