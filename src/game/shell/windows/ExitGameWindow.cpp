/*
 * Sends data to the server as soon as the exit dialog opens, and on confirmation logs out and ends
 * the game.
 */
#include "game/shell/windows/ExitGameWindow.h"

#include "game/activities/ranks/RankManager.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/server/ServerData.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/GameEntry.h"

namespace game {

REGISTER_WINDOW(ExitGameWindow);

void ExitGameWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(savedTxt, unsavedTxt);
  BIND_HANDLERS(OnClickExitGame);
}

void ExitGameWindow::OnOpen() {
  // Read once on opening, so the text doesn't follow a later change.
  savedTxt->SetActive(!RecordManager::IsFailing());
  unsavedTxt->SetActive(RecordManager::IsFailing());
  ServerData::Instance().UpData(true);
  RankManager::Instance().SendServerData("退出游戏");
}

void ExitGameWindow::OnClickExitGame() {
  ServerData::Instance().LoginOut();
  saved::RandId().Set("");
  GameEntry::Instance->AppQuitHandle();
  // Last, as the steps above need the game still running.
  ApplicationManager::ExitGame();
}

}  // namespace game
