#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine {

/// One shape of the regular or the bold face.
struct Glyph {
  unsigned index = 0;
  bool bold = false;
};

/// The game's one typeface, Noto Sans CJK. Each call throws when it is not installed.
struct Font {
  /// In ems: the height of a line, and how far its middle lies above the baseline.
  static constexpr float kLineHeight = 1.25F;
  static constexpr float kMiddle = 0.38F;

  static Glyph Find(char32_t character, bool bold);
  /// Whether the typeface leaves ink for it: false for what it lacks and for what it draws as nothing.
  static bool Inks(char32_t character);
  /// In ems, the same at every size.
  static float Advance(Glyph glyph);
  /// The whole pixels that the glyph touches, as seen from the pen on the baseline, y up.
  static Rect Bounds(Glyph glyph, float emPixels, float outlinePixels);
  /// Those pixels, in white. Several threads may do this at once, for glyphs that `Find` has given.
  static Bitmap Rasterize(Glyph glyph, float emPixels, float outlinePixels);
};

}  // namespace engine
