#pragma once

#include "engine/render/Drawable.h"

namespace engine {

/// Darkens all that lies outside a box centred on its node, and raises a wall of poison along the edge.
class Fog final : public Drawable {
 public:
  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

  /// The clear box's width along x and z.
  Vec2 clearSize{300};
  /// Laid over the outside as strongly as its alpha.
  Color color = Color::Bytes(66, 14, 122, 178);
  Color wallColor = Color::Bytes(205, 90, 255);
  float wallHeight = 4;

 private:
  void DrawWall(FieldFrame& frame, Vec3 from, Vec3 to) const;
};

}  // namespace engine
