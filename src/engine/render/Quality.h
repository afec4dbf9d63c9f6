#pragma once

#include <array>

#include "engine/platform/Device.h"

namespace engine {

/// What a quality level changes.
struct Quality {
  static const Quality& Current() {
    static constexpr std::array<Quality, 6> kLevels{{{0.3F, 0, 0, false},
                                                     {0.5F, 0, 0, false},
                                                     {0.75F, 30000, 0, false},
                                                     {1, 60000, 0, true},
                                                     {1, 100000, 0, true},
                                                     {1, 200000, 4, false}}};
    return kLevels[Clamp(GetDevice().qualityLevel, 0, static_cast<int>(kLevels.size()) - 1)];
  }

  /// The share of an emitter's particles that show.
  float particles;
  /// Outlines and multisampling are given up while the models in view have this many triangles.
  int crowdTriangles;
  int samples;
  /// Whether the field's edges are smoothed by a pass over the picture where it is not multisampled.
  bool smoothsEdges;
};

}  // namespace engine
