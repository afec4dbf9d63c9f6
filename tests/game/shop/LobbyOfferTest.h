/*
 * Puts shop tests into a common lobby and lets them act by window, control and text names. A
 * change of server time, an opening or a tap is followed by a wait, so the game has reacted before
 * the next check.
 */
#pragma once

#include "game/player/records/SharedRecords.h"
#include "game/shell/windows/UIManager.h"
#include "journeys/GameTest.h"
#include "support/Calendar.h"

namespace game {

/// A veteran in the sandbox's lobby, at noon on Wednesday 29 May 2030.
class LobbyOfferTest : public GameTest {
 protected:
  LobbyOfferTest() : GameTest({.sandbox = true}) {
    Do("preset veteran");
    Do("set UserName isShowBangDing bool true");
    // The day changes before the windows are closed, so any that the new day brings up are closed
    // too.
    PassTo({2030, 5, 29, 12});
    Do("close-windows");
  }

  /// Also lets the tick notice a new day.
  void PassTo(DateTime time) {
    SetServerTime(time);
    Do("wait 1.1");
  }
  void Open(const std::string& window) {
    Do("close-windows");
    UIManager::OpenUIWindow(window);
    Do("wait 1.1");
  }
  void Tap(const std::string& control, float seconds = 0.5F) {
    Do("tap " + control);
    Do(Str("wait ", seconds));
  }
  void PayAtCheckout() { Tap("PayWayWindow.OnClickConfirmBtn", 2.5F); }
  bool Shows(const std::string& text, const std::string& path = {}) {
    return std::ranges::count(Texts(path), text) > 0;
  }
  static bool IsOpen(const std::string& window) { return static_cast<bool>(UIManager::GetUI(window)); }
};

}  // namespace game
