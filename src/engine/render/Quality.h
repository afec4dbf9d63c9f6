#pragma once

#include <array>

#include "engine/platform/Device.h"

namespace engine {

/// What a quality level changes.
struct Quality {
  static const Quality& Current() {
    static constexpr std::array<Quality, 6> kLevels{
        {{0.3F, 0, 0}, {0.5F, 0, 0}, {0.75F, 30000, 0}, {1, 64000, 0}, {1, 200000, 2}, {1, 200000, 4}}};
    return kLevels[Clamp(GetDevice().qualityLevel, 0, static_cast<int>(kLevels.size()) - 1)];
  }

  /// The share of an emitter's particles that show.
  float particles;
  /// Models lose their outlines while more of their triangles than this are in view.
  int outlinedTriangles;
  int samples;
};

}  // namespace engine
