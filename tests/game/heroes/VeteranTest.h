#pragma once

#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIManager.h"
#include "journeys/GameTest.h"

/// The lobby of a player who is far into the game.
class VeteranTest : public GameTest {
 protected:
  explicit VeteranTest(drive::Options options = {}) : GameTest(std::move(options)) {
    Do("preset veteran");
    Settle();
  }

  void RestartOnPage(int page) {
    Restart();
    Do("until scene LevelScene 20");
    Settle();
    Do(engine::Str("tap MainBtn.OnClickBtn ", page));
    Do("wait 1");
  }

  /// Waits for the control, and taps it.
  void Tap(const std::string& control, int index = 0) {
    Do("until control " + control + " 5");
    Do(engine::Str("tap ", control, " ", index));
  }

  bool Shows(const std::string& text, const std::string& path = {}) {
    return std::ranges::count(Texts(path), text) > 0;
  }

 private:
  void Settle() {
    Do("wait 1");
    game::UIManager::CloseAllUI();
  }
};
