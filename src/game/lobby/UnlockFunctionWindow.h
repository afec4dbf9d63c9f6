#pragma once

#include "game/shell/windows/UIWindowBase.h"
#include "game/tables/PlayerTables.h"

namespace game {

/// Announces a lobby function that has just opened, and turns to its page.
class UnlockFunctionWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitWindow(MenuKey key);
  void OnClickCloseBtn();

 private:
  Ref<Text> lockText, funName;
  Ref<Image> funIcon;
  MenuKey m_menukey = MenuKey::Hero;
};

}  // namespace game
