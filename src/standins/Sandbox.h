#pragma once

#include "standins/GameServer.h"
#include "standins/Host.h"

namespace standins {

/// The stand-ins of one run; see docs/sandbox.md.
struct Sandbox {
  /// Links the game to new stand-ins. It runs once the engine exists, before the first scene.
  static void Wire();
  /// Throws in a run that is not wired.
  static Sandbox& Get();

  std::shared_ptr<GameServer> server;
  std::shared_ptr<Host> host;
};

}  // namespace standins
