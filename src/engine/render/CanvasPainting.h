#pragma once

#include "engine/core/Math.h"

namespace engine {

class Atlas;
class DrawList;

/// Lets every shown graphic of every running canvas paint itself, from back to front.
void PaintCanvases(Atlas& atlas, DrawList& list);
/// Keeps each canvas's `warmCover` at the size at which it covers a screen of that many pixels, so that the atlas does
/// not forget it, and rasterises it there when it is missing and `mayAdd`.
void WarmCovers(Atlas& atlas, Vec2 screenPixels, bool mayAdd);

}  // namespace engine
