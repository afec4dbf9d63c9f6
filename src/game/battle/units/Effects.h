#pragma once

#include "game/Game.h"

namespace game {

/// A pooled effect at a place in the field, for the caller to return.
Ref<Node> PlaceEffect(const std::string& path, Vec3 position);
/// The same, going back to its pool after `seconds`.
Ref<Node> PlayEffect(const std::string& path, Vec3 position, float seconds);

}  // namespace game
