#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Tells the player that the account is in use on another device; its one button quits.
class LoginCheckWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnClickOkBtn();
};

}  // namespace game
