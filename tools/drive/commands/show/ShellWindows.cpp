/*
 * Opens a short tip and a question with two buttons.
 */
#include "drive/Show.h"
#include "game/shell/windows/ChooseWindow.h"

namespace game {

DRIVE_SHOW(TipWindow) { UIManager::OpenTip("钻石不足"); }

DRIVE_SHOW(ChooseWindow) {
  // Captures nothing and finds the window by its type, so one callback serves both buttons.
  const auto close = [] { UIManager::CloseUIWindow<ChooseWindow>(); };
  const auto window = UIManager::OpenOrGet<ChooseWindow>();
  window->SetViewText("是否花费<color=#b5322b>50</color>钻石，立即完成突破？");
  window->SetButtonCallBack(close, close);
}

}  // namespace game
