/*
 * Builds sprites out of premultiplied bitmaps, changing the target in place. `Blank` makes the
 * canvas and checks its size; the others draw, mirror, tint or mask.
 */
#include "engine/render/Compositing.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine::sprites {

constexpr int kMaxPixelsPerSide = 8192;

Bitmap Blank(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxPixelsPerSide) {
    throw std::runtime_error("cannot draw a sprite at " + std::to_string(width) + " x " + std::to_string(height));
  }
  return {width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
}

void DrawOver(Bitmap& target, Bitmap& source, int left, int top) {
  // The ranges are cut to the overlap, so `left` and `top` may be negative.
  for (int y = std::max(0, top); y < std::min(target.height, top + source.height); ++y) {
    for (int x = std::max(0, left); x < std::min(target.width, left + source.width); ++x) {
      const std::uint8_t* from = PixelAt(source, x - left, y - top);
      if (from[3] == 0) continue;
      std::uint8_t* to = PixelAt(target, x, y);
      // Source over target: a source of 100 with alpha 128 on 200 gives 100 + 200 * 127 / 255,
      // about 200.
      for (int channel = 0; channel < 4; ++channel) to[channel] = from[channel] + Multiply(to[channel], 255 - from[3]);
    }
  }
}

void Mirror(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    // Stops at half the width; a middle column stays where it is.
    for (int x = 0; x < bitmap.width / 2; ++x) {
      std::uint8_t* left = PixelAt(bitmap, x, y);
      std::swap_ranges(left, left + 4, PixelAt(bitmap, bitmap.width - 1 - x, y));
    }
  }
}

void ApplyTint(Bitmap& bitmap, Tint tint) {
  // The tint comes with plain colours and is premultiplied here, to match the pixels.
  for (int channel = 0; channel < 3; ++channel) tint[channel] = Multiply(tint[channel], tint[3]);
  for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = Multiply(bitmap.rgba[i], tint[i % 4]);
}

void ApplyMask(Bitmap& bitmap, const Bitmap& mask) {
  // `i | 3` is the alpha byte of the same pixel: bytes 4 to 7 all use byte 7. The mask must have
  // the size of the bitmap.
  for (std::size_t i = 0; i < bitmap.rgba.size(); ++i) bitmap.rgba[i] = Multiply(bitmap.rgba[i], mask.rgba[i | 3]);
}

}  // namespace engine::sprites
