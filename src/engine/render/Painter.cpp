/*
 * Turns pictures, text and fills given in a node's local space into clipped, tinted polygons in a
 * DrawList. Draw, DrawTurned and WriteGlyph choose a rectangle and a part of the atlas, and all
 * end in Emit, which cuts the shape by the stencil, moves it to the screen, cuts it by the clip
 * and adds it to the list. The placement fixes at construction how sharp pictures are asked for
 * and whether edges are snapped to pixels. DrawCustom bypasses Emit and queues a callback with its
 * screen area instead.
 */
#include "engine/render/Painter.h"

#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

using Corner = DrawList::Corner;

/// A picture is enlarged this much before a sharper one is made.
constexpr float kLargestBlowUp = 1.25F;
// As powers of two: pictures are rasterised at a quarter to eight times the canvas's scale.
constexpr float kLowestOctave = -2, kHighestOctave = 3;
constexpr float kTiny = 0.0001F;

/// A convex polygon that can be cut down.
class Polygon {
 public:
  Polygon(const Rect& rect, const Rect& uv) {
    const auto positions = Painter::Corners(rect), uvs = Painter::Corners(uv);
    for (; count < positions.size(); ++count) corners[count] = {positions[count], uvs[count]};
  }

  std::span<Corner> Corners() { return {corners.data(), count}; }

  /// Keeps what lies within a convex, anticlockwise outline.
  void Cut(std::span<const Vec2> outline) {
    // The modulo closes the outline with an edge from its last point to its first. An empty
    // outline cuts nothing.
    for (std::size_t at = 0; at < outline.size(); ++at) KeepLeftOf(outline[at], outline[(at + 1) % outline.size()]);
  }

 private:
  void KeepLeftOf(Vec2 start, Vec2 end) {
    // The edge turned a quarter anticlockwise: from (0, 0) to (10, 0) it gives (0, 10), so points
    // above have a positive depth.
    const Vec2 inward(start.y - end.y, end.x - start.x);
    const auto before = corners;
    const std::size_t countBefore = std::exchange(count, 0);
    // One turn can write two corners, so the loop stops when fewer than two places are left.
    for (std::size_t at = 0; at < countBefore && count + 2 <= corners.size(); ++at) {
      const Corner &from = before[at], &to = before[(at + 1) % countBefore];
      const float fromDepth = glm::dot(from.position - start, inward), toDepth = glm::dot(to.position - start, inward);
      if (fromDepth >= 0) corners[count++] = from;
      // Without a change of sign the side does not cross the line; a corner right on the line is
      // kept once and not doubled.
      if (fromDepth * toDepth >= 0) continue;
      // Depths of 3 and -1 put the crossing at 3/4 of the way. The signs differ here, so the
      // divisor is not zero.
      const float share = fromDepth / (fromDepth - toDepth);
      corners[count++] = {Lerp(from.position, to.position, share), Lerp(from.uv, to.uv, share)};
    }
  }

  std::array<Corner, 16> corners;
  std::size_t count = 0;
};

// Additive colours keep their premultiplied parts but get an alpha of 0, so blending takes nothing
// away from what is behind.
DrawList::Tint Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  const auto byte = [alpha](float part) { return static_cast<std::uint8_t>(std::lrint(Clamp01(part) * alpha * 255)); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(additive ? 0 : 1)};
}

/// Whole octaves from the canvas's scale: what pops, pulses or turns keeps the pictures that it has at rest.
float RasterScale(const Painter::Placement& placement) {
  const float zoom = std::max(Length(placement.right), Length(placement.up)) / placement.canvasScale;
  if (std::abs(zoom - 1) < kTiny) return placement.canvasScale;
  // Rounding up keeps the enlargement within the limit: a zoom of 1.2 stays at octave 0, 1.3 goes
  // to octave 1 and is drawn from a picture at twice the scale. A zoom of 0 gives minus infinity,
  // which the clamp turns into the lowest octave.
  const float octave = Clamp(std::ceil(std::log2(zoom / kLargestBlowUp)), kLowestOctave, kHighestOctave);
  return placement.canvasScale * std::exp2(octave);
}

}  // namespace

// `isAligned` is computed from `rasterScale`, so that member must stay declared before it. A node
// at exactly twice the canvas's scale counts as aligned too, as its raster scale doubles with it.
Painter::Painter(Atlas& pictures, DrawList& target, const Placement& where)
    : atlas(pictures),
      list(target),
      placement(where),
      rasterScale(RasterScale(where)),
      isAligned(Distance(where.right, {rasterScale, 0}) < kTiny && Distance(where.up, {0, rasterScale}) < kTiny) {}

std::array<Vec2, 4> Painter::Corners(const Rect& rect) {
  return {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)};
}

Rect Painter::Placement::ScreenBounds(const Rect& local) const {
  const Vec2 half = local.Size() / 2.0F;
  // Adding the absolute axes gives the upright box around a turned rectangle: with right (0, 2)
  // and up (-2, 0), a 10 by 4 rectangle reaches (4, 10) from its centre.
  const Vec2 reach = glm::abs(right * half.x) + glm::abs(up * half.y);
  const Vec2 center = ToScreen(local.Center());
  return {center - reach, center + reach};
}

bool Painter::Shows(const Rect& rect) const {
  const Rect bounds = placement.ScreenBounds(rect);
  return bounds.Size().x > 0 && bounds.Size().y > 0 && bounds.Overlaps(placement.clip);
}

Vec2 Painter::Snapped(Vec2 local) const {
  // Layouts often put an edge on half a pixel; the bias keeps rounding errors from deciding the side.
  constexpr float kHalf = 0.51F;
  // The way back to local space needs only a subtraction and a division because an aligned
  // placement has no turn.
  return isAligned ? (glm::floor(placement.ToScreen(local) + kHalf) - placement.origin) / rasterScale : local;
}

const AtlasRegion& Painter::Picture(Sprite sprite, Vec2 size, bool grey) {
  return atlas.Get(sprite, size * rasterScale, grey);
}

void Painter::Draw(const AtlasRegion& picture, const Rect& rect, Color color, const Rect& part) {
  Rect snapped{Snapped(rect.min), Snapped(rect.max)};
  const Vec2 misfit = glm::abs(picture.box.Size() - rect.Size() * rasterScale);
  // Snapping both edges can add a pixel: 10.4 to 30.5 becomes 10 to 31, though the picture is 20
  // wide. A whole picture that is off by no more than half a pixel keeps its own size, one texel
  // to a pixel; a box of one texel is left to stretch.
  if (isAligned && picture.box.Size() != Vec2(1) && part.Size() == Vec2(1) && std::max(misfit.x, misfit.y) <= 0.5F) {
    snapped.max = snapped.min + picture.box.Size() / rasterScale;
  }
  const Rect& uv = picture.uv;
  Emit(picture, snapped, {uv.min + uv.Size() * part.min, uv.min + uv.Size() * part.max}, color);
}

void Painter::DrawTurned(const AtlasRegion& picture, Vec2 center, Vec2 size, float degrees, Color color) {
  // Emit reads the placement, so it is swapped for one turned about `center` and put back
  // afterwards.
  const Placement upright = placement;
  const float cosine = std::cos(degrees * kDegToRad), sine = std::sin(degrees * kDegToRad);
  placement.origin = upright.ToScreen(center);
  placement.right = upright.right * cosine + upright.up * sine;
  placement.up = upright.up * cosine - upright.right * sine;
  Emit(picture, {-size / 2.0F, size / 2.0F}, picture.uv, color);
  placement = upright;
}

void Painter::Fill(const Rect& rect, Color color) { Draw(atlas.White(), rect, color); }

// Emit applies the group's alpha once more, so the outline fades with the square of the letters'
// fade: with text and group both at 0.5, letters get 0.25 and the outline 0.0625 of its own alpha.
void Painter::Write(const TextLayout& text, Vec2 center, Color color, float outline, Color outlineColor) {
  center = Snapped(center);
  // The outline lies under the letters too, and fades faster so as not to darken them.
  outlineColor.a *= color.a * color.a * placement.alpha;
  // All outlines go down before the first letter, so that none covers a neighbouring letter.
  if (outline > 0) {
    for (const PlacedGlyph& placed : text.glyphs) WriteGlyph(placed, center, outlineColor, outline);
  }
  for (const PlacedGlyph& placed : text.glyphs) {
    WriteGlyph(placed, center, placed.color ? placed.color->WithAlpha(placed.color->a * color.a) : color, 0);
  }
}

void Painter::WriteGlyph(const PlacedGlyph& placed, Vec2 center, Color color, float outline) {
  const Vec2 pen = Snapped(center + placed.pen);
  // A generous square around the pen, so that hidden glyphs are dropped before the atlas is asked
  // for them.
  const float reach = placed.fontSize * Font::kLineHeight + outline;
  if (placed.IsBlank() || !Shows({pen - reach, pen + reach})) return;
  // Beyond the atlas's largest size the glyph is asked for smaller; dividing its box by the same
  // scale stretches it back.
  const float scale = std::min(rasterScale, Atlas::kLargestEm / placed.fontSize);
  const AtlasRegion& picture = atlas.Get(placed.glyph, placed.fontSize * scale, outline * scale);
  Emit(picture, {pen + picture.box.min / scale, pen + picture.box.max / scale}, picture.uv, color);
}

void Painter::Emit(const AtlasRegion& picture, const Rect& rect, const Rect& uv, Color color) {
  const DrawList::Tint tint = Premultiplied(color.WithAlpha(color.a * placement.alpha), additive);
  if (picture.texture == 0 || tint == DrawList::Tint{} || !Shows(rect)) return;
  Polygon polygon(rect, uv);
  // The stencil is in local space and the clip in screen space, so one cut comes before the move
  // to the screen and the other after it.
  polygon.Cut(stencil);
  for (Corner& corner : polygon.Corners()) corner.position = placement.ToScreen(corner.position);
  const Rect bounds = placement.ScreenBounds(rect);
  if (!placement.clip.Contains(bounds.min) || !placement.clip.Contains(bounds.max))
    polygon.Cut(Corners(placement.clip));
  // The clip cuts an upright box only into another upright box, so it does not count here; a
  // stencil may leave any convex shape.
  const bool isUprightBox = stencil.empty() && placement.right.y == 0 && placement.up.x == 0;
  if (polygon.Corners().size() >= 3) list.Add(polygon.Corners(), picture, tint, isUprightBox);
}

void Painter::DrawCustom(const Rect& rect, std::function<void(const ScreenArea&)> draw) {
  if (!Shows(rect)) return;
  const Rect bounds = placement.ScreenBounds(rect);
  // The group's alpha goes along because the callback's drawing gets no tint from Emit.
  list.AddCustom({bounds, Intersection(bounds, placement.clip), list.ScreenSize(), placement.alpha}, std::move(draw));
}

Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 corner = glm::max(a.min, b.min);
  // The outer maximum keeps the size from going negative: 0 to 4 and 6 to 9 give 6 to 6.
  return {corner, glm::max(corner, glm::min(a.max, b.max))};
}

}  // namespace engine
