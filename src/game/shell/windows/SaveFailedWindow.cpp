#include "game/shell/windows/SaveFailedWindow.h"

#include "game/player/records/RecordManager.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// The failures that the player has read of.
int failuresTold = 0;
bool isQuitting = false;
RESET_EACH_RUN(failuresTold, isQuitting);

}  // namespace

REGISTER_WINDOW(SaveFailedWindow);

void SaveFailedWindow::Watch() {
  if (isQuitting || !RecordManager::IsFailing() || RecordManager::FailuresBegun() == failuresTold) return;
  // A scene change closes every window, and then it is shown again, as nobody has read it.
  if (!UIManager::GetUI<SaveFailedWindow>()) UIManager::OpenUIWindow<SaveFailedWindow>();
}

void SaveFailedWindow::StopWatching() { isQuitting = true; }

void SaveFailedWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_HANDLERS(OnClickConfirm);
}

void SaveFailedWindow::OnClickConfirm() {
  failuresTold = RecordManager::FailuresBegun();
  OnClickClose();
}

}  // namespace game
