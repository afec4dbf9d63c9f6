#pragma once

#include "engine/Engine.h"

namespace game {
using namespace engine;
}  // namespace game
