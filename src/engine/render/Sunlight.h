#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/FieldFrame.h"

namespace engine {

/// The light of the field's models, where it differs from a clear noon's. See docs/models.md.
class Sunlight final : public Drawable {
 public:
  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

  /// On the sides that face the sun.
  Color sun = Atmosphere{}.sunlight;
  /// On the sides that face away.
  Color sky = Atmosphere{}.skylight;
};

}  // namespace engine
