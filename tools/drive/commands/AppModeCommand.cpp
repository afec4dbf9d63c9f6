// The build's mode, which decides what the developer's tools show.

#include "drive/Driver.h"
#include "game/shell/ApplicationManager.h"

namespace drive {
namespace {

/// `app-mode Developing|Release`: the lobby shows the developer's button from its next start in the first.
Json AppMode(Driver&, Arguments& arguments) {
  if (!arguments.IsEmpty()) ApplicationManager::appMode = ParseEnum<game::AppMode>(arguments.Word());
  return NameOf(ApplicationManager::appMode);
}

}  // namespace

DRIVE_COMMAND("app-mode", AppMode);

}  // namespace drive
