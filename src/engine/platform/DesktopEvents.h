#pragma once

#include "engine/core/Math.h"

union SDL_Event;

namespace engine {

/// Hands a mouse, key or text event to the input queue, and ignores any other. `windowSize` is in the mouse's units.
void ForwardInput(const SDL_Event& event, Vec2 windowSize);

}  // namespace engine
