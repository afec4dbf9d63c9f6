#pragma once

#include <array>
#include <functional>
#include <span>

#include "engine/render/Atlas.h"

namespace engine {

class DrawList;
struct PlacedGlyph;
struct TextLayout;

/// Where a graphic's own GL goes: pixels from the lower left corner of the screen.
struct ScreenArea {
  Rect rect;
  /// The part of `rect` that the screen and the clip masks leave.
  Rect visible;
  Vec2 screenSize;
  /// Of the alpha groups above.
  float alpha = 1;
};

/// What a graphic draws with, in its node's local space. It applies the pose, clip masks and group alpha.
class Painter {
 public:
  /// How one node appears on the screen.
  struct Placement {
    /// The screen point of the local origin, and the pixels that a local unit spans along x and y.
    Vec2 origin, right, up;
    Rect clip;
    float alpha = 1;
    /// The canvas's own pixels to a unit.
    float canvasScale = 1;

    Vec2 ToScreen(Vec2 local) const { return origin + right * local.x + up * local.y; }
    Rect ScreenBounds(const Rect& local) const;
  };

  Painter(Atlas& pictures, DrawList& target, const Placement& where);

  /// Anticlockwise from the lower left one.
  static std::array<Vec2, 4> Corners(const Rect& rect);

  /// Whether any of that rectangle would show.
  bool Shows(const Rect& rect) const;
  /// The sprite, sharp enough to be drawn at that local size.
  const AtlasRegion& Picture(Sprite sprite, Vec2 size, bool grey = false);
  /// Stretches `part` of a picture, in fractions from its lower left corner, over a rectangle.
  void Draw(const AtlasRegion& picture, const Rect& rect, Color color, const Rect& part = {Vec2(0), Vec2(1)});
  /// A picture of that size about `center`, turned anticlockwise.
  void DrawTurned(const AtlasRegion& picture, Vec2 center, Vec2 size, float degrees, Color color);
  void Fill(const Rect& rect, Color color);
  void Write(const TextLayout& text, Vec2 center, Color color, float outline, Color outlineColor);
  /// Runs `draw` at this place in the drawing order, later in the frame, unless it is hidden. The viewport is the
  /// area's `rect`, the scissor its `visible`, and the depth there is cleared. It may leave any state but the
  /// framebuffer changed.
  void DrawCustom(const Rect& rect, std::function<void(const ScreenArea&)> draw);

  /// From now on colours add to what is there.
  void SetAdditive(bool value) { additive = value; }
  /// From now on only what lies in this convex, anticlockwise polygon is drawn; an empty one lifts the limit.
  void SetStencil(std::span<const Vec2> polygon) { stencil = polygon; }

 private:
  Vec2 Snapped(Vec2 local) const;
  void Emit(const AtlasRegion& picture, const Rect& rect, const Rect& uv, Color color);
  void WriteGlyph(const PlacedGlyph& placed, Vec2 center, Color color, float outline);

  Atlas& atlas;
  DrawList& list;
  Placement placement;
  /// The pixels to a unit at which pictures are rasterised.
  float rasterScale;
  /// Upright and at the canvas's own scale, so that texels can fall on pixels.
  bool isAligned;
  bool additive = false;
  std::span<const Vec2> stencil;
};

/// Without area when they are apart.
Rect Intersection(const Rect& a, const Rect& b);

}  // namespace engine
