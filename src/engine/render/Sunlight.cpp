/*
 * Writes its two colours into the frame's atmosphere whenever it is drawn, replacing what was
 * there.
 */
#include "engine/render/Sunlight.h"

#include "engine/scene/Binder.h"

namespace engine {

REGISTER_COMPONENT(Sunlight);

void Sunlight::Bind(Binder& bind) { BIND_PROPERTIES(sun, sky); }

void Sunlight::Draw(FieldFrame& frame) {
  frame.atmosphere.sunlight = sun;
  frame.atmosphere.skylight = sky;
}

}  // namespace engine
