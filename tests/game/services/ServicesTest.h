#pragma once

#include "game/player/records/RecordManager.h"
#include "game/services/server/ServerData.h"
#include "journeys/GameTest.h"

namespace game {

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
