// Time, the device and the run as a whole.

#include "drive/Driver.h"
#include "engine/platform/Input.h"
#include "game/tables/ConfigTable.h"

namespace drive {
namespace {

Json WaitSeconds(Driver& driver, Arguments& arguments) {
  driver.RunSeconds(arguments.Float());
  return {};
}

Json WaitFrames(Driver& driver, Arguments& arguments) {
  driver.RunFrames(arguments.Int());
  return {};
}

Json WaitUntil(Driver& driver, Arguments& arguments) {
  const std::string kind = arguments.Word(), name = arguments.Word();
  const float seconds = arguments.Float();
  const auto& conditions = Registry::Get().conditions;
  // An unknown kind fails right away instead of using up the time limit.
  if (!conditions.contains(kind)) Fail("Can't wait for a \"" + kind + "\"");
  // The kinds are those registered with DRIVE_UNTIL, such as "scene" below. The condition is
  // looked up by kind and given the name each time it is tested.
  if (!driver.RunUntil([&] { return conditions.at(kind)(name); }, seconds)) {
    Fail(Str("No ", kind, " ", name, " within ", seconds, " s"));
  }
  return {};
}

bool IsScene(const std::string& name) { return Scenes::ActiveName() == name; }
Json SceneName(Driver&, Arguments&) { return Scenes::ActiveName(); }
Json Errors(Driver& driver, Arguments&) { return driver.TakeErrors(); }

Json MoveClock(Driver& driver, Arguments& arguments) {
  // Without an argument the clock is only read; with one, the answer is the time after the move.
  if (!arguments.IsEmpty()) driver.MoveClock(arguments.Number());
  return GetDevice().clock();
}

Json Focus(Driver& driver, Arguments& arguments) {
  Runtime& runtime = driver.GetRuntime();
  // The two branches mirror each other: coming back resumes before focus is given, and leaving
  // takes the focus away before pausing.
  if (arguments.Switch()) {
    runtime.SetPaused(false);
    runtime.SetFocus(true);
  } else {
    // Comes first so that no key or finger stays held while the game is in the background.
    InputQueue::ReleaseAll();
    runtime.SetFocus(false);
    runtime.SetPaused(true);
  }
  return {};
}

Json Network(Driver&, Arguments& arguments) {
  GetDevice().networkReachable = arguments.Switch();
  return {};
}

// Reads one cell, or writes it when text follows the table, row and column. The cell is read after
// the write, so the answer is then the new content.
Json Cell(Driver&, Arguments& arguments) {
  const TableRegistry::Entry entry = TableRegistry::Find(arguments.Word());
  TableText& table = entry.table();
  const int row = table.PositionOf(arguments.Word());
  const int column = entry.columns().Parse(arguments.Word());
  // The rest of the line is taken whole, so a new value may contain spaces.
  if (!arguments.IsEmpty()) table.SetCell(row, column, arguments.Rest());
  return table.Cell(row, column);
}

Json Restart(Driver& driver, Arguments&) {
  driver.Restart();
  return {};
}

Json Help(Driver&, Arguments&) {
  Json names;
  for (const auto& [name, command] : Registry::Get().commands) names.Add(name);
  return names;
}

}  // namespace

DRIVE_COMMAND("wait", WaitSeconds);
DRIVE_COMMAND("frames", WaitFrames);
DRIVE_COMMAND("until", WaitUntil);
DRIVE_UNTIL("scene", IsScene);
DRIVE_COMMAND("scene", SceneName);
DRIVE_COMMAND("errors", Errors);
DRIVE_COMMAND("clock", MoveClock);
DRIVE_COMMAND("focus", Focus);
DRIVE_COMMAND("network", Network);
DRIVE_COMMAND("cell", Cell);
DRIVE_COMMAND("restart", Restart);
DRIVE_COMMAND("help", Help);

}  // namespace drive
