/*
 * Binds alpha straight to the colour's own channel, so both share one value.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Binder.h"

namespace engine {

void Graphic::Bind(Binder& bind) {
  BIND_PROPERTIES(color, hit);
  bind.Property("alpha", color.a);
}

}  // namespace engine
