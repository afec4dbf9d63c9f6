/*
 * Works on the bytes of a `Bitmap` before it goes into a texture: taking out colour, testing for
 * opacity and adding the gutter.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>

namespace engine {

void Drain(Bitmap& bitmap) {
  for (auto pixel = bitmap.rgba.begin(); pixel != bitmap.rgba.end(); pixel += 4) {
    // The weights add up to 256, so white stays 255, and a premultiplied grey never exceeds its
    // alpha.
    std::fill_n(pixel, 3, std::uint8_t((77 * pixel[0] + 150 * pixel[1] + 29 * pixel[2]) >> 8));
  }
}

bool IsOpaque(const Bitmap& bitmap) {
  // Rasterising leaves a trace of transparency where shapes meet.
  constexpr int kNearlyOpaque = 250;
  for (std::size_t alpha = 3; alpha < bitmap.rgba.size(); alpha += 4) {
    if (bitmap.rgba[alpha] < kNearlyOpaque) return false;
  }
  return true;
}

Bitmap WithRepeatedEdges(const Bitmap& bitmap) {
  Bitmap wider{bitmap.width + 2, bitmap.height + 2};
  wider.rgba.reserve(std::size_t(wider.width) * wider.height * 4);
  const std::ptrdiff_t pitch = std::ptrdiff_t(bitmap.width) * 4;
  for (int y = -1; y <= bitmap.height; ++y) {
    // Rows -1 and `height` repeat the nearest real row, so a 2 x 2 bitmap becomes 4 x 4. The
    // bitmap must have at least one pixel.
    const auto row = bitmap.rgba.begin() + std::clamp(y, 0, bitmap.height - 1) * pitch;
    wider.rgba.insert(wider.rgba.end(), row, row + 4);
    wider.rgba.insert(wider.rgba.end(), row, row + pitch);
    wider.rgba.insert(wider.rgba.end(), row + pitch - 4, row + pitch);
  }
  return wider;
}

}  // namespace engine
