/*
 * Turns taps, drags and wheel turns into queued pointer input, and runs frames through the driver
 * between the steps so that the game meets them one after another. When the game quits in the
 * middle, the rest of the gesture is dropped.
 */
#include "drive/Finger.h"

#include "engine/platform/Input.h"

namespace drive {
namespace {
constexpr float kSecondsAfterTap = 0.25F;
}

void Tap(Driver& driver, Vec2 point) {
  InputQueue::PressPointer(point);
  driver.RunFrames();
  if (!driver.HasQuit()) InputQueue::ReleasePointer(point);
  driver.RunSeconds(kSecondsAfterTap);
}

void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds) {
  // At 60 frames a second, half a second gives 30 moves; zero seconds still give one, which lands
  // on `to`.
  const int steps = std::max(1, RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())));
  InputQueue::PressPointer(from);
  driver.RunFrames();
  for (int step = 1; step <= steps && !driver.HasQuit(); ++step) {
    InputQueue::MovePointer(Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    driver.RunFrames();
  }
  if (!driver.HasQuit()) InputQueue::ReleasePointer(to);
  driver.RunFrames();
}

void TurnWheel(Driver& driver, Vec2 point, int notches) {
  InputQueue::MovePointer(point);
  const float notch = notches > 0 ? 1 : -1;
  for (int turned = 0; turned < std::abs(notches) && !driver.HasQuit(); ++turned) {
    InputQueue::TurnWheel({0, notch});
    driver.RunFrames();
  }
  driver.RunSeconds(kSecondsAfterTap);
}

}  // namespace drive
