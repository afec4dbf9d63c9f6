#pragma once

#include <array>
#include <cstdint>

#include "engine/render/Bitmap.h"

/// The pixel operations that sprites are put together with.
namespace engine::sprites {

using Tint = std::array<std::uint8_t, 4>;
constexpr Tint kNoTint{255, 255, 255, 255};

inline std::uint8_t* PixelAt(Bitmap& bitmap, int x, int y) {
  return &bitmap.rgba[(std::size_t(y) * bitmap.width + x) * 4];
}
inline std::uint8_t Multiply(int a, int b) { return std::uint8_t((a * b + 127) / 255); }

/// A transparent bitmap; throws when the size is out of range.
Bitmap Blank(int width, int height);
void DrawOver(Bitmap& target, Bitmap& source, int left, int top);
void Mirror(Bitmap& bitmap);
void ApplyTint(Bitmap& bitmap, Tint tint);
void ApplyMask(Bitmap& bitmap, const Bitmap& mask);

}  // namespace engine::sprites
