#pragma once

#include "engine/scene/Node.h"

namespace engine {

// Between UI nodes and screen points, which are pixels from the lower left corner. Each throws outside a canvas.

Vec2 ScreenToLocal(AnyNode node, Vec2 screenPoint);
/// The same as a share of the node's rectangle, from 0 at its lower left corner to 1 at the upper right one.
Vec2 ScreenToShare(AnyNode node, Vec2 screenPoint);
/// The pixels that the node's rectangle spans.
Rect ScreenRect(AnyNode node);

/// Where a world point falls on the node's plane; not a number when the node is scaled to nothing.
Vec2 ProjectToLocal(const Node& node, Vec3 world);

}  // namespace engine
