/*
 * Draws sprites, text and rings in the world by adding quads and bands to the frame. Each Draw
 * takes its place from the node's world matrix and returns early when nothing would be seen.
 * Sprites and text share Placement and AddRect; a ring lies flat on the ground and builds its own
 * bands. Text also keeps its layout from frame to frame until the wording changes.
 */
#include "engine/render/WorldGraphics.h"

#include "engine/render/FieldFrame.h"
#include "engine/scene/Binder.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

/// World text is set at this size and then scaled.
constexpr float kSetSize = 32;
// Text that is larger on screen is stretched from glyphs of this size.
constexpr float kLargestEm = 128;
constexpr int kRingSegments = 48;
/// The share of a ring's radius that its glow covers.
constexpr float kGlowDepth = 0.45F;
// Twelve dashes in a full circle take 30 degrees each, of which 18 are drawn and 12 left open.
constexpr float kDashShare = 0.6F;

// The quad is given by its centre and two half edges. The first two columns of the placement are
// its axes and carry the node's scale.
void AddRect(FieldFrame& frame, const Brush& brush, const Mat4& placement, const Rect& rect, Color color) {
  const Vec2 half = rect.Size() / 2.0F;
  frame.AddQuad(brush, placement * Vec4(rect.Center(), 0, 1), placement[0] * half.x, placement[1] * half.y, color);
}

}  // namespace

REGISTER_COMPONENT(WorldSprite);
REGISTER_COMPONENT(WorldText);
REGISTER_COMPONENT(GroundRing);

void WorldGraphic::Bind(Binder& bind) { BIND_PROPERTIES(color, billboard, sortOrder); }

Mat4 WorldGraphic::Placement(const FieldFrame& frame) const {
  Mat4 placement = GetNode().WorldMatrix();
  if (billboard) {
    // Only the direction is replaced; keeping the column's length preserves the node's scale.
    placement[0] = Vec4(frame.view.right * Length(Vec3(placement[0])), 0);
    placement[1] = Vec4(frame.view.up * Length(Vec3(placement[1])), 0);
  }
  return placement;
}

void WorldSprite::Bind(Binder& bind) {
  WorldGraphic::Bind(bind);
  BIND_PROPERTIES(sprite, additive, onTop);
}

void WorldSprite::Draw(FieldFrame& frame) {
  const Mat4 placement = Placement(frame);
  const float scale = LargestScale(placement);
  // The whole diagonal serves as radius, which reaches every corner even if the node sits at one
  // of them.
  if (!frame.view.Sees(placement[3], Length(Size()) * scale)) return;
  const AtlasRegion& picture = frame.Picture(sprite, std::max(Size().x, Size().y) * scale);
  AddRect(frame, {picture, onTop ? QuadLayer::Top : QuadLayer::Air, additive, sortOrder}, placement,
          GetNode().LocalRect(), GetColor());
}

void WorldText::Bind(Binder& bind) {
  WorldGraphic::Bind(bind);
  BIND_PROPERTIES(text, fontSize, outlineColor, outlineWidth);
}

void WorldText::SetText(std::string value) {
  // Setting the same text again keeps the layout. A new fontSize needs no new one, as the layout
  // is always made at kSetSize.
  if (value != text) layout.reset();
  text = std::move(value);
}

void WorldText::Draw(FieldFrame& frame) {
  const Mat4 placement = Placement(frame);
  // A generous guess of one em for each byte, which spares laying out text that is out of view.
  // Empty text gives 0 and stops below.
  const float reach = fontSize * static_cast<float>(text.size()) * LargestScale(placement);
  if (reach <= 0 || Alpha() <= 0 || !frame.view.Sees(placement[3], reach)) return;
  if (!layout) {
    layout = std::make_shared<TextLayout>(LayOutText(text, {.fontSize = kSetSize, .bold = true, .markup = false}));
  }
  // One group, so that a text drawn over another covers it whole rather than only with its outline.
  const int group = frame.NewGroup();
  // The outlines go first so that the faces cover them, and they fade along with the text.
  DrawGlyphs(frame, placement, outlineWidth, outlineColor.WithAlpha(outlineColor.a * Alpha()), group);
  DrawGlyphs(frame, placement, 0, GetColor(), group);
}

void WorldText::DrawGlyphs(FieldFrame& frame, const Mat4& placement, float outline, Color color, int group) const {
  // The node's scale is left out, so that a number that pops up keeps one set of glyphs.
  const float em = Atlas::Quantize(Clamp(fontSize * frame.view.pixelsPerUnit, 1, kLargestEm));
  for (const PlacedGlyph& placed : layout->glyphs) {
    if (placed.IsBlank()) continue;
    const AtlasRegion& glyph = frame.atlas.Get(placed.glyph, em, outline * em);
    // Takes the layout's units to world units: at a fontSize of 0.8 the factor is 0.025, so a pen
    // at 40 lands at 1.
    const Vec2 pen = placed.pen * (fontSize / kSetSize);
    AddRect(frame, {glyph, QuadLayer::Top, false, sortOrder, outline > 0, group}, placement,
            {pen + glyph.box.min * (fontSize / em), pen + glyph.box.max * (fontSize / em)}, color);
  }
}

void GroundRing::Bind(Binder& bind) { BIND_PROPERTIES(radius, width, color, fill, dashes, arc); }

void GroundRing::Draw(FieldFrame& frame) {
  const Mat4& world = GetNode().WorldMatrix();
  const Vec3 center(world[3].x, FieldFrame::kGroundLevel, world[3].z);
  // The node's scale applies to the radius but not to the line's width. A width beyond the radius
  // closes the ring into a disc.
  const float outer = radius * Length(Vec3(world[0])), inner = std::max(0.0F, outer - width);
  if (outer <= 0 || !frame.view.Sees(center, outer)) return;

  const Brush brush{frame.atlas.White(), QuadLayer::Ground};
  // Angle 0 points along z and grows towards x. Opacity runs from nearAlpha at the inner edge to
  // farAlpha at the outer.
  const auto band = [&](float fromAngle, float toAngle, float near, float nearAlpha, float far, float farAlpha) {
    const Vec3 a(std::sin(fromAngle), 0, std::cos(fromAngle)), b(std::sin(toAngle), 0, std::cos(toAngle));
    frame.AddBand(brush, center + a * near, center + b * near, color.WithAlpha(color.a * nearAlpha), center + a * far,
                  center + b * far, color.WithAlpha(color.a * farAlpha));
  };
  const int segments = dashes > 0 ? dashes : kRingSegments;
  // The soft edge is 1.5 screen pixels wide: 0.03 units at 50 pixels per unit.
  const float step = arc * kDegToRad / static_cast<float>(segments), soft = 1.5F / frame.view.pixelsPerUnit;
  for (int segment = 0; segment < segments; ++segment) {
    // Begins half the arc before the heading of the node's z axis, so an arc of 90 spans 45
    // degrees to either side.
    const float from = std::atan2(world[2].x, world[2].z) - arc * kDegToRad / 2 + step * static_cast<float>(segment);
    const float to = from + step * (dashes > 0 ? kDashShare : 1);
    // The glow takes the full step, so it stays unbroken behind a dashed line.
    band(from, from + step, inner * (1 - kGlowDepth), 0, inner, fill);
    // Held at 0 so that the soft edge of a small ring does not cross the centre.
    band(from, to, std::max(0.0F, inner - soft), 0, inner, 1);
    band(from, to, inner, 1, outer, 1);
    band(from, to, outer, 1, outer + soft, 0);
  }
}

}  // namespace engine
