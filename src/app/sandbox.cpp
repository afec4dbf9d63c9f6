/*
 * Starts `MainScene` on the desktop and hands over `Sandbox::Wire`; a save folder of its own keeps
 * its files apart from the "Zavrosk" ones.
 */
#include "standins/Sandbox.h"

#include "engine/platform/Desktop.h"

int main() {
  return engine::RunOnDesktop({.title = "Zavrosk sandbox (pretend payments: nothing is charged)",
                               .saveFolder = "ZavroskSandbox",
                               .icon = "Art/app_icon",
                               .firstScene = "MainScene",
                               .wire = standins::Sandbox::Wire});
}
