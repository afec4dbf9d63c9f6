#pragma once

#include <string>

#include "engine/render/Bitmap.h"

/// The colour of a pixel, counted from the top left, with one hexadecimal digit for each part.
inline std::string DigitsAt(const engine::Bitmap& frame, int x, int y) {
  std::string digits;
  for (int part = 0; part < 3; ++part)
    digits += "0123456789abcdef"[frame.rgba.at((y * frame.width + x) * 4 + part) / 16];
  return digits;
}
