/*
 * Paints a sprite or a plain colour into the node's rectangle, whole or partly filled.
 * Image::Paint drops what would not show, then hands a Brush the painter, sprite and colour, and
 * the brush picks the geometry for the fit. A partial fill mostly paints the full picture through
 * a stencil, so the picture stays in place while the fill grows. Nine-sliced sprites with a
 * straight fill are instead laid out again in the smaller part, which keeps their end corners.
 */
#include "engine/ui/Image.h"

#include <array>

#include "engine/render/Painter.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

// Above this a tiled image is stretched once, which bounds the number of draws for a tiny sprite
// in a large rectangle.
constexpr float kMostTiles = 4096;

/// Draws one image's sprite or colour, in each of the ways in which it can meet a rectangle.
struct Brush {
  Painter& painter;
  Sprite sprite;
  Color color;
  bool grey;

  void Paint(const Rect& rect, ImageFit fit) const {
    if (!sprite) return painter.Fill(rect, grey ? Drained() : color);
    switch (fit) {
      case ImageFit::Stretch: return IsSliced() ? Sliced(rect, rect) : Whole(rect);
      case ImageFit::Contain: return Whole(Contained(rect));
      case ImageFit::Cover: return Covering(rect);
      case ImageFit::Tile: return Tiled(rect);
    }
  }

  bool IsSliced() const { return sprite.Slice() != Vec4(0); }

  // Weighs the channels by how bright they look: pure red becomes 0.3 grey. Used for plain colours
  // only; for sprites the grey flag goes to Picture.
  Color Drained() const {
    const float light = 0.3F * color.r + 0.59F * color.g + 0.11F * color.b;
    return {light, light, light, color.a};
  }

  // The tighter axis decides: a 50 by 50 sprite in 200 by 100 has room for 4 and 2, so it is drawn
  // at 100 by 100 in the middle.
  Rect Contained(const Rect& rect) const {
    const Vec2 room = rect.Size() / sprite.Size();
    const Vec2 half = sprite.Size() * std::min(room.x, room.y) / 2.0F;
    return {rect.Center() - half, rect.Center() + half};
  }

  void Whole(const Rect& rect) const { painter.Draw(painter.Picture(sprite, rect.Size(), grey), rect, color); }

  void Covering(const Rect& rect) const {
    const Vec2 room = rect.Size() / sprite.Size();
    const Vec2 size = sprite.Size() * std::max(room.x, room.y);
    // The share of the picture cut off at each side. A 50 by 50 sprite covering 200 by 100 grows
    // to 200 by 200, so the margin is 0 across and 0.25 up, and the middle half is shown.
    const Vec2 margin = (1.0F - rect.Size() / size) / 2.0F;
    painter.Draw(painter.Picture(sprite, size, grey), rect, color, {margin, 1.0F - margin});
  }

  void Tiled(const Rect& rect) const {
    const Vec2 tile = sprite.Size();
    const Vec2 count = rect.Size() / tile;
    if (count.x * count.y > kMostTiles) return Whole(rect);
    const AtlasRegion& picture = painter.Picture(sprite, tile, grey);
    for (int row = 0; row < CeilToInt(count.y); ++row) {
      for (int column = 0; column < CeilToInt(count.x); ++column) {
        const Vec2 first(column, row);
        // The last tile is cut, not squeezed: with a count of 2.5 the third column draws half a
        // tile from half the picture.
        const Vec2 last = glm::min(first + 1.0F, count);
        painter.Draw(picture, {rect.min + first * tile, rect.min + last * tile}, color, {Vec2(0), last - first});
      }
    }
  }

  /// Corners shrink in proportion to fit the `full` rectangle, and are squeezed only in a smaller part of it.
  void Sliced(const Rect& rect, const Rect& full) const {
    const Vec4 slice = sprite.Slice();
    const Vec2 low(slice.x, slice.w), high(slice.z, slice.y);
    // The lower limit avoids dividing by zero on an axis without borders.
    const Vec2 borders = glm::max(low + high, 0.001F);
    const float shrink = std::min({1.0F, full.Size().x / borders.x, full.Size().y / borders.y});
    // Borders of 40 in a full width of 30 shrink to 0.75. A part only 24 wide squeezes them
    // further, to 0.6, along that axis alone.
    const Vec2 scale = glm::min(rect.Size() / borders, shrink);
    const std::array at{rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
    const std::array from{Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)};
    const AtlasRegion& picture = painter.Picture(sprite, sprite.Size() * shrink, grey);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 3; ++x) {
        const auto cell = [x, y](const auto& lines) {
          return Rect{{lines[x].x, lines[y].y}, {lines[x + 1].x, lines[y + 1].y}};
        };
        painter.Draw(picture, cell(at), color, cell(from));
      }
    }
  }
};

// Cuts the side opposite the start: a fill of 0.25 from the left takes 150 off the right of a
// width of 200.
Rect FilledPart(Rect rect, FillFrom from, float fill) {
  const Vec2 empty = rect.Size() * (1 - fill);
  if (from == FillFrom::Left) rect.max.x -= empty.x;
  if (from == FillFrom::Right) rect.min.x += empty.x;
  if (from == FillFrom::Bottom) rect.max.y -= empty.y;
  if (from == FillFrom::Top) rect.min.y += empty.y;
  return rect;
}

void PaintWithin(std::span<const Vec2> polygon, const Brush& brush, const Rect& rect, ImageFit fit) {
  brush.painter.SetStencil(polygon);
  brush.Paint(rect, fit);
  // The painter is shared with whatever is drawn next, so the stencil must not stay behind.
  brush.painter.SetStencil({});
}

/// Sweeps from one share of a clockwise turn to another, a quarter at most at a time.
void PaintSweep(float start, float end, const Brush& brush, const Rect& rect, ImageFit fit) {
  // Turn 0 points up and 0.25 right. At twice the size, the straight edge between two points a
  // quarter apart still passes outside the corners; half a turn would flatten the triangle to a
  // line.
  const auto beyondRim = [&rect](float turn) {
    return rect.Center() + Vec2(std::sin(turn * 2 * kPi), std::cos(turn * 2 * kPi)) * rect.Size() * 2.0F;
  };
  for (int quarter = 0; quarter < 4; ++quarter) {
    const float from = std::max(start, static_cast<float>(quarter) / 4);
    const float to = std::min(end, static_cast<float>(quarter + 1) / 4);
    // A sweep from 0 to 0.6 paints two full quarters and a piece of the third; the fourth has from
    // above to and is skipped.
    if (from < to) PaintWithin(std::array{rect.Center(), beyondRim(to), beyondRim(from)}, brush, rect, fit);
  }
}

}  // namespace

REGISTER_COMPONENT(Image);

void Image::Bind(Binder& bind) {
  Graphic::Bind(bind);
  BIND_PROPERTIES(sprite, fit, fill, fillFrom, grey, solid, additive);
}

void Image::Arrange() {
  if (sprite) GetNode().FitContent(sprite.Size());
}

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSize(sprite.Size());
}

void Image::Paint(Painter& painter) {
  const Rect rect = GetNode().LocalRect();
  // Written as a negated test so that a NaN fill or size also counts as empty.
  const bool isEmpty = !(fill > 0 && rect.Size().x > 0 && rect.Size().y > 0);
  if (isEmpty || (!sprite && !solid) || !painter.Shows(rect)) return;
  painter.SetAdditive(additive);
  const Brush brush{painter, sprite, GetColor(), grey};
  if (fill >= 1) return brush.Paint(rect, fit);
  if (fillFrom == FillFrom::Clockwise) return PaintSweep(0, fill, brush, rect, fit);
  // A fill of 0.25 covers 0.75 to 1, the quarter just left of the top, and grows backwards from
  // there.
  if (fillFrom == FillFrom::Anticlockwise) return PaintSweep(1 - fill, 1, brush, rect, fit);

  // A contained sprite is filled by its own width or height, not by the blank bands around it.
  const Rect part = FilledPart(sprite && fit == ImageFit::Contain ? brush.Contained(rect) : rect, fillFrom, fill);
  if (fit == ImageFit::Stretch && brush.IsSliced()) return brush.Sliced(part, rect);
  PaintWithin(Painter::Corners(part), brush, rect, fit);
}

}  // namespace engine
