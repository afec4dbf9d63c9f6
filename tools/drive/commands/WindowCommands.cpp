/*
 * Lists, opens and closes the game's windows by class name. Windows that need preparation have an
 * opener in a shared map, filled through RegisterShow; the others are opened directly by
 * UIManager.
 */
#include "drive/Driver.h"
#include "drive/Show.h"

namespace drive {
namespace {

using game::UIManager;

std::string& Argument() {
  static std::string argument;
  return argument;
}

std::map<std::string, void (*)(Driver&)>& Openers() {
  // Created on first use, so registrations made during static initialization find the map ready
  // whichever source is initialized first.
  static std::map<std::string, void (*)(Driver&)> openers;
  return openers;
}

List<std::string> OpenClasses() {
  List<std::string> names;
  for (const auto& window : UIManager::OpenWindows()) names.push_back(window->UIName());
  return names;
}

bool IsOpen(const std::string& name) { return static_cast<bool>(UIManager::GetUI(name)); }

Json Windows(Driver&, Arguments&) { return OpenClasses(); }

Json WindowClasses(Driver&, Arguments&) { return game::WindowRegistry::Names(); }

Json Show(Driver& driver, Arguments& arguments) {
  const std::string name = arguments.Word();
  if (!game::WindowRegistry::Names().Contains(name)) Fail("There is no window " + name);
  // Must be stored before the opener runs, because openers read it through ShowArgument.
  Argument() = arguments.Rest();
  if (Openers().contains(name)) {
    Openers().at(name)(driver);
  } else {
    UIManager::OpenUIWindow(name);
  }
  if (!driver.RunUntil([&name] { return IsOpen(name); }, 1)) Fail(name + " did not open");
  return {};
}

Json CloseWindows(Driver&, Arguments&) {
  UIManager::CloseAllUI();
  return {};
}

DRIVE_COMMAND("windows", Windows);
DRIVE_COMMAND("window-classes", WindowClasses);
DRIVE_COMMAND("show", Show);
DRIVE_COMMAND("close-windows", CloseWindows);
DRIVE_UNTIL("window", IsOpen);
DRIVE_OPEN_WINDOWS(OpenClasses);

}  // namespace

const std::string& ShowArgument() { return Argument(); }

bool RegisterShow(const char* windowClass, void (*open)(Driver&)) {
  // The first opener for a class stays; a second one is ignored and gives false.
  return Openers().emplace(windowClass, open).second;
}

}  // namespace drive
