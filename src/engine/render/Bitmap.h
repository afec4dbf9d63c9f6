#pragma once

#include <cstdint>
#include <vector>

namespace engine {

/// Pixels in memory: four bytes each, premultiplied by alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

}  // namespace engine
