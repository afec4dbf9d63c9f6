#pragma once

#include "engine/core/Math.h"

namespace engine {

class Atlas;
class DrawList;

/// Lets every shown graphic of every running canvas paint itself, from back to front.
void PaintCanvases(Atlas& atlas, DrawList& list);
/// Asks for each canvas's `warmCover` at the size at which it covers a screen of that many pixels.
void WarmCovers(Atlas& atlas, Vec2 screenPixels);

}  // namespace engine
