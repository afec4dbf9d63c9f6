/*
 * Collects what one picture of the field needs into flat lists for the passes to read afterwards.
 * `Gather` empties the lists and calls the drawables in turn, which add their models, scenery and
 * quads through this same frame. The view has to be stored before that, because culling and the
 * sharpness of pictures depend on it. Colours are premultiplied on the way in, so one blend
 * function serves quads that cover and quads that glow.
 */
#include "engine/render/FieldFrame.h"

#include <bit>

#include "engine/core/Error.h"
#include "engine/render/ModelData.h"

namespace engine {
namespace {

/// The view reaches this far both ways, so a low camera cuts nothing off.
constexpr float kDepth = 400;
constexpr int kSmallestPicture = 16, kLargestPicture = 256;
const Color kShadowColor = Color::Bytes(20, 30, 45, 95);
/// A shadow has faded away under a model this high.
constexpr float kShadowHeight = 1;

// Full red at alpha 0.5 becomes (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive, which leaves
// what lies behind undimmed.
ColorBytes Premultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.a);
  return ToBytes({color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha});
}

}  // namespace

void Drawable::OnEnabled() { Global<Roster<Drawable>>().Join(*this); }

// Each row gives the distance from `position` along an axis as a share of its reach: 5 to the
// right with a half extent of 10 is 0.5. glm takes columns, hence the transpose.
Mat4 View::Projection() const {
  const auto row = [this](Vec3 axis, float reach) { return Vec4(axis, -glm::dot(axis, position)) / reach; };
  return glm::transpose(Mat4(row(right, halfExtent.x), row(up, halfExtent.y), row(forward, kDepth), Vec4(0, 0, 0, 1)));
}

// Depth isn't tested, and a sphere just off a corner may still count as seen.
bool View::Sees(Vec3 center, float radius) const {
  const Vec3 offset = center - position;
  return std::abs(glm::dot(offset, right)) < halfExtent.x + radius &&
         std::abs(glm::dot(offset, up)) < halfExtent.y + radius;
}

// The dot product with the absolute axis is how far the box reaches along it, whichever corner is
// the outermost.
bool View::Sees(const Bounds& box) const {
  const Vec3 offset = box.Center() - position, half = box.Size() / 2.0F;
  return std::abs(glm::dot(offset, right)) < halfExtent.x + glm::dot(half, glm::abs(right)) &&
         std::abs(glm::dot(offset, up)) < halfExtent.y + glm::dot(half, glm::abs(up));
}

void FieldFrame::Gather(const View& newView) {
  view = newView;
  atmosphere = {};
  models.clear();
  parts.clear();
  scenery.clear();
  quads.clear();
  shadow = nullptr;
  groups = 0;
  Global<Roster<Drawable>>().ForEach([this](Drawable& drawable) { Guard("Drawing: ", [&] { drawable.Draw(*this); }); });
}

// With 12 parts held and 5 in the model, `firstPart` becomes 12 and the span covers 12 to 16.
std::span<Mat4> FieldFrame::AddModel(ModelInstance instance) {
  const std::size_t first = parts.size();
  instance.firstPart = static_cast<float>(first);
  models.push_back(instance);
  parts.resize(first + (*instance.model)->parts.size());
  return std::span(parts).subspan(first);
}

// The shadow fades evenly with height: at 0.25 it keeps three quarters of its alpha.
void FieldFrame::AddShadow(const Mat4& world, Vec2 radii, float alpha) {
  alpha *= Clamp01(1 - world[3].y / kShadowHeight);
  if (radii.x <= 0 || alpha <= 0) return;
  if (shadow == nullptr) shadow = &Picture("FX/Shapes/shadow", 2);
  const Vec3 flat(1, 0, 1);
  AddQuad({*shadow, QuadLayer::Shadows}, Vec3(world[3]) * flat + kUp * kGroundLevel, Vec3(world[0]) * flat * radii.x,
          Vec3(world[2]) * flat * radii.y, kShadowColor.WithAlpha(kShadowColor.a * alpha));
}

// The longer side is rounded up to a power of two, so small changes of zoom mostly ask for the
// same picture: 60 pixels give 64, and a sprite twice as wide as high gets 64 by 32.
const AtlasRegion& FieldFrame::Picture(const Sprite& sprite, float size) {
  if (!sprite) return atlas.White();
  const auto wanted = static_cast<unsigned>(Clamp(ToInt(size * view.pixelsPerUnit), kSmallestPicture, kLargestPicture));
  const Vec2 shape = sprite.Size() / std::max(sprite.Size().x, sprite.Size().y);
  return atlas.Get(sprite, shape * static_cast<float>(std::bit_ceil(wanted)));
}

void FieldFrame::AddQuad(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Color color) {
  if (brush.picture.texture == 0 || color.a <= 0) return;
  const ColorBytes bytes = Premultiplied(color, brush.additive);
  const Rect& uv = brush.picture.uv;
  quads.push_back({{{{center - right - up, uv.min, bytes},
                     {center + right - up, {uv.max.x, uv.min.y}, bytes},
                     {center + right + up, uv.max, bytes},
                     {center - right + up, {uv.min.x, uv.max.y}, bytes}}},
                   brush.picture.texture,
                   brush.layer,
                   brush.order,
                   brush.isBacking,
                   brush.group});
}

// All corners share the middle of the picture, so the colour varies only between the edges. One
// clear edge makes a fade; the band is dropped only if both are clear.
void FieldFrame::AddBand(const Brush& brush, Vec3 a0, Vec3 a1, Color a, Vec3 b0, Vec3 b1, Color b) {
  if (a.a <= 0 && b.a <= 0) return;
  const Vec2 uv = brush.picture.uv.Center();
  const ColorBytes first = Premultiplied(a, brush.additive), second = Premultiplied(b, brush.additive);
  quads.push_back({{{{a0, uv, first}, {a1, uv, first}, {b1, uv, second}, {b0, uv, second}}},
                   brush.picture.texture,
                   brush.layer,
                   brush.order,
                   brush.isBacking,
                   brush.group});
}

}  // namespace engine
