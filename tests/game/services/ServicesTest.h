#pragma once

#include "game/player/records/RecordManager.h"
#include "game/services/server/ServerData.h"
#include "journeys/GameTest.h"
#include "standins/Sandbox.h"

namespace game {

/// A whole number in a player's cloud save, as the server keeps it.
inline std::optional<int> InCloud(const std::string& player, const std::string& record, const std::string& key) {
  const Json save = standins::Sandbox::Get().server->store.Get("save/" + player);
  if (!save.Has(record)) return std::nullopt;
  for (const auto& [entry, value] : save[record].Members()) {
    if (entry.ends_with("#" + key)) return ToInt(TryParseDouble(value.Text()).value_or(-1));
  }
  return std::nullopt;
}

/// Nothing when the save has no such record; 0 when the record has no coins.
inline std::optional<int> CoinsInCloud(const std::string& player) {
  const bool hasRecord = standins::Sandbox::Get().server->store.Get("save/" + player).Has("UserData");
  return hasRecord ? std::optional(InCloud(player, "UserData", "Coin").value_or(0)) : std::nullopt;
}

/// The game in its lobby, by default in the sandbox, with nothing handed over yet.
class ServicesTest : public GameTest {
 protected:
  explicit ServicesTest(drive::Options options = {.sandbox = true}) : GameTest(std::move(options)) {
    Do("until scene LevelScene 20");
    Do("preset veteran");
    Do("set UserName isShowBangDing bool true");
    Do("wait 3");
    Do("close-windows");
    Do("requests");
  }

  static ServerData& Server() { return ServerData::Instance(); }

  /// The bodies of what was handed over under that name or to that receiver.
  List<Json> Sent(const std::string& name) {
    List<Json> bodies;
    for (const Json all = Do("requests " + name); const Json& request : all.Items()) bodies.push_back(request["body"]);
    return bodies;
  }

  /// Whether the text appears soon; toasts wait their turn.
  bool Shows(const std::string& text) {
    Do("frames 3");
    return driver.RunUntil([&] { return List<std::string>(Texts()).Contains(text); }, 1);
  }
};

}  // namespace game
