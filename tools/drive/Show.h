#pragma once

#include "drive/Registry.h"
#include "game/shell/windows/UIManager.h"

namespace drive {

bool RegisterShow(const char* windowClass, void (*open)(Driver&));
/// What followed the class in the `show` command being run; empty when nothing did.
const std::string& ShowArgument();

}  // namespace drive

/// Followed by a body that opens the window with typical content, as its opener would; `driver` is at hand.
/// A window that needs no more than to be opened needs none.
#define DRIVE_SHOW(Class)                                         \
  static void Show##Class(::drive::Driver&);                      \
  ENGINE_AT_STARTUP(::drive::RegisterShow(#Class, &Show##Class)); \
  static void Show##Class([[maybe_unused]] ::drive::Driver& driver)
