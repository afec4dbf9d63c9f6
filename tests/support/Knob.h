#pragma once

#include <cstdlib>

#include "engine/Engine.h"

/// A test's seed or length, which the environment variable of that name replaces for a longer run by hand.
inline int Knob(const char* name, int usual) {
  const char* given = std::getenv(name);
  return given != nullptr ? engine::ParseInt(given) : usual;
}
