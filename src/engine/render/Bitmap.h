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

/// Takes the colour out.
void Drain(Bitmap& bitmap);
bool IsOpaque(const Bitmap& bitmap);
/// A copy that is one pixel larger all round.
Bitmap WithRepeatedEdges(const Bitmap& bitmap);

}  // namespace engine
