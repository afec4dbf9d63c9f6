/*
 * Requests a change of scene by name; an optional second word sets the game type first, so it is
 * in place beforehand.
 */
#include "drive/Registry.h"
#include "game/battle/GameData.h"
#include "game/shell/GameEntry.h"

namespace drive {
namespace {

Json ChangeScene(Driver&, Arguments& arguments) {
  const std::string scene = arguments.Word();
  if (!arguments.IsEmpty()) game::GameData::Instance().gameType = ParseEnum<game::GameType>(arguments.Word());
  game::GameEntry::ChangeScene(scene);
  return {};
}
DRIVE_COMMAND("change-scene", ChangeScene);

}  // namespace
}  // namespace drive
