#pragma once

#include <memory>

#include "engine/render/Drawable.h"

namespace engine {

struct GroundPlan;

/// The flat land of an arena about the origin, with its patches, roads and scattered props. See docs/models.md.
class Ground final : public Drawable {
 public:
  Ground();
  ~Ground() override;

  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

 private:
  Vec2 area{300};
  float tile = 5;
  List<Color> colors{Color::Bytes(126, 196, 84), Color::Bytes(143, 208, 94)};
  std::unique_ptr<GroundPlan> plan;
};

}  // namespace engine
