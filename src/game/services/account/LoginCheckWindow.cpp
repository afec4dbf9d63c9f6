/*
 * Ties the window's one button to a fixed sequence: log out of the server, reset the saved RandId,
 * and only then exit the game.
 */
#include "game/services/account/LoginCheckWindow.h"

#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"

namespace game {

REGISTER_WINDOW(LoginCheckWindow);

void LoginCheckWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_HANDLERS(OnClickOkBtn);
}

void LoginCheckWindow::OnClickOkBtn() {
  ServerData::Instance().LoginOut();
  saved::RandId().Reset();
  ApplicationManager::ExitGame();
}

}  // namespace game
