#pragma once

#include <deque>

#include "engine/render/Drawable.h"

namespace engine {

/// A ribbon that narrows and fades along the path that its node has taken.
class Trail final : public Drawable {
 public:
  void Bind(Binder& bind) override;
  void OnDisabled() override { Clear(); }
  void Draw(FieldFrame& frame) override;

  void Clear() { points.clear(); }

  float seconds = 0.25F;
  float width = 0.4F;
  /// From the head to the tail.
  List<Color> colors{Color{}};
  bool additive = false;

 private:
  struct Point {
    Vec3 position;
    float time;
  };

  void Record();

  std::deque<Point> points;
};

}  // namespace engine
