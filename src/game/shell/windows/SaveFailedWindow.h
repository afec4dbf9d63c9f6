#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Tells the player that the progress can't be written to the phone, once each time that writing starts to fail.
class SaveFailedWindow final : public UIWindowBase {
 public:
  /// After each write: opens the window while a failure lasts that the player has not yet been told of.
  static void Watch();
  /// A game that quits shows nothing more: its windows are being taken down.
  static void StopWatching();

  void Bind(Binder& bind) override;
  void OnClickConfirm();
};

}  // namespace game
