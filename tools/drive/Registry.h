#pragma once

#include "drive/Arguments.h"

namespace drive {

class Driver;

/// Everything that the files in commands/ add to the driver, through the macros below.
struct Registry {
  static Registry& Get();

  std::map<std::string, Json (*)(Driver&, Arguments&)> commands;
  std::map<std::string, bool (*)(const std::string& name)> conditions;
  std::map<std::string, std::string (*)(const std::string& mode)> modes;
  List<void (*)(Driver&, Device&)> deviceSetUps;
  List<void (*)(Driver&)> wirings;
  List<bool (*)(const Node& cover, const Node& control)> masks;
  List<std::string> forbiddenHandlers;
  List<List<std::string> (*)()> windowSources;
};

}  // namespace drive

#define DRIVE_REGISTER(call) ENGINE_AT_STARTUP((::drive::Registry::Get().call, true))

/// `Json function(Driver&, Arguments&)` answers the command; it fails by throwing.
#define DRIVE_COMMAND(name, function) DRIVE_REGISTER(commands.emplace(name, function))
/// `bool function(const std::string& name)` is what `until KIND NAME SECONDS` waits for.
#define DRIVE_UNTIL(kind, function) DRIVE_REGISTER(conditions.emplace(kind, function))
/// `std::string function(const std::string& mode)` does what the entry of `enter MODE` would, and names the scene.
#define DRIVE_MODE(mode, function) DRIVE_REGISTER(modes.emplace(mode, function))
/// `void function(Driver&, Device&)` alters the device before each start of the game.
#define DRIVE_SET_UP_DEVICE(function) DRIVE_REGISTER(deviceSetUps.push_back(function))
/// `void function(Driver&)` runs in each run once the engine exists, before the first scene is built.
#define DRIVE_WIRE(function) DRIVE_REGISTER(wirings.push_back(function))
/// `bool function(const Node& cover, const Node& control)` says that a tap on `cover` is handed on to `control`.
#define DRIVE_MASK(function) DRIVE_REGISTER(masks.push_back(function))
/// The monkey never taps a control with this "Class.Operation".
#define DRIVE_MONKEY_AVOIDS(handler) DRIVE_REGISTER(forbiddenHandlers.push_back(handler))
/// `List<std::string> function()` gives the classes of the open windows, for the monkey's report.
#define DRIVE_OPEN_WINDOWS(function) DRIVE_REGISTER(windowSources.push_back(function))
