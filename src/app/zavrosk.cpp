/*
 * Starts `MainScene` on the desktop, leaving `wire` at its default.
 */
#include "engine/platform/Desktop.h"

int main() {
  return engine::RunOnDesktop(
      {.title = "Zavrosk", .saveFolder = "Zavrosk", .icon = "Art/app_icon", .firstScene = "MainScene"});
}
