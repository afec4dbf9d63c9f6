#pragma once

#include <memory>

#include "engine/ui/Font.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Where a picture lies in a texture of premultiplied colours.
struct AtlasRegion {
  /// The GL name; 0 when there is nothing to draw.
  unsigned texture = 0;
  /// `min` belongs to the picture's lower left corner and `max` to its upper right one.
  Rect uv;
  /// In texels. For a glyph it is measured from the pen on the baseline, y up.
  Rect box;
  /// Known after `Upload`.
  bool isOpaque = false;
};

/// Keeps sprites and glyphs in textures, at the sizes at which they are shown, and forgets those long unused.
/// A region is good for the current frame only: ask again in each.
class Atlas {
 public:
  /// In pixels; a larger glyph is given at this size.
  static constexpr float kLargestEm = 600;

  Atlas();
  ~Atlas();

  /// The next of a few sizes to an octave; for whatever changes its size from frame to frame.
  static float Quantize(float pixels);

  /// The whole sprite at that size, which is rounded to whole pixels.
  const AtlasRegion& Get(Sprite sprite, Vec2 pixels, bool grey = false);
  /// A white glyph with an em of that many pixels, grown all round by `outlinePixels`.
  const AtlasRegion& Get(Glyph glyph, float emPixels, float outlinePixels = 0);
  const AtlasRegion& White();
  /// Marks the sprite at that size as in use in this frame, when it is there; false when it is not.
  bool Keep(Sprite sprite, Vec2 pixels);
  /// Rasterises what is new, on several threads. Call it between asking and drawing; it changes the bound texture.
  void Upload();
  /// Whether pictures asked for since the last `Upload` wait to be rasterised.
  bool HasNewPictures() const;

  /// Frees textures while more than `budgetBytes` are held.
  void BeginFrame(std::size_t budgetBytes);
  std::size_t Bytes() const;

 private:
  class Store;
  std::unique_ptr<Store> store;
};

}  // namespace engine
