#pragma once

namespace engine {

class Atlas;
class DrawList;

/// Lets every shown graphic of every running canvas paint itself, from back to front.
void PaintCanvases(Atlas& atlas, DrawList& list);

}  // namespace engine
