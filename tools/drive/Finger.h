#pragma once

#include "drive/Driver.h"

namespace drive {

// Gestures through the real input queue, at screen pixels with y up.

/// Presses, releases a frame later and lets a quarter of a second pass.
void Tap(Driver& driver, Vec2 point);
void Drag(Driver& driver, Vec2 from, Vec2 to, float seconds);
/// Turns the wheel at a point, a notch a frame (positive away from the player), and lets a quarter of a second pass.
void TurnWheel(Driver& driver, Vec2 point, int notches);

}  // namespace drive
