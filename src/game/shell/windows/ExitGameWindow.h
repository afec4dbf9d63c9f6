#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Asks before quitting, and meanwhile sends the server what is still unsent.
class ExitGameWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickExitGame();

 private:
  Ref<Node> savedTxt, unsavedTxt;
};

}  // namespace game
