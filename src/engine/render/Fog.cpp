/*
 * Hands the clear box to the frame's atmosphere, which darkens the outside, and builds the wall
 * along its four sides from coloured bands and drifting clouds. `Draw` lays the box flat on the
 * ground, and `DrawWall` cuts each side into pieces and skips those out of view. Clouds keep no
 * state: each follows from its piece's number and the time.
 */
#include "engine/render/Fog.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/FieldFrame.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// The wall is made of pieces of this length, each with one cloud.
constexpr float kPiece = 1.6F;
constexpr float kLineWidth = 0.3F, kGlowWidth = 2.2F;
constexpr float kCloudSize = 3.2F, kCloudSeconds = 2.4F;
constexpr int kMostPieces = 1000;

// Seeding with the number gives a cloud the same size, tint and phase each frame, so only time
// moves it. Pieces with equal numbers on different sides drift in step.
void DrawCloud(FieldFrame& frame, const Brush& brush, Vec3 foot, int number, float height, Color color) {
  RandomStream random(static_cast<std::uint64_t>(number));
  const float t = glm::fract(Time::Now() / kCloudSeconds + random.Float(0, 1));
  const float half = kCloudSize * random.Float(0.35F, 0.55F) * (0.6F + t * 0.6F);
  const Color shade = Lerp(color * Color{0.6F, 0.45F, 0.75F, 1}, color, random.Float(0, 1));
  // The alpha is zero at both ends of the cycle, which hides the jump back to the foot. At a
  // height of 4 the cloud climbs 2.4 besides its own growth.
  frame.AddQuad(brush, foot + kUp * (half + height * t * 0.6F), frame.view.right * half, frame.view.up * half,
                shade.WithAlpha(0.6F * std::sin(t * kPi)));
}

}  // namespace

REGISTER_COMPONENT(Fog);

void Fog::Bind(Binder& bind) { BIND_PROPERTIES(clearSize, color, wallColor, wallHeight); }

void Fog::Draw(FieldFrame& frame) {
  const Vec3 center = GetNode().Position() * Vec3(1, 0, 1) + kUp * FieldFrame::kGroundLevel;
  const Vec2 half = glm::max(clearSize, 0.0F) / 2.0F;
  frame.atmosphere.clearCenter = {center.x, center.z};
  frame.atmosphere.clearHalfSize = half;
  frame.atmosphere.fog = color;
  const Vec3 x = kRight * half.x, z = kForward * half.y;
  // The corners run round the box in one direction, since `DrawWall` takes the outward side from
  // it; swapping two ends would throw the glow inwards.
  DrawWall(frame, center - x + z, center + x + z);
  DrawWall(frame, center + x + z, center + x - z);
  DrawWall(frame, center - x - z, center - x + z);
  DrawWall(frame, center + x - z, center - x - z);
}

void Fog::DrawWall(FieldFrame& frame, Vec3 from, Vec3 to) const {
  if (wallHeight <= 0) return;
  const Vec3 middle = (from + to) / 2.0F, along = Normalized(to - from), outward = glm::cross(along, kUp);
  const float half = Distance(from, to) / 2;
  const Brush flat{frame.atlas.White(), QuadLayer::Ground}, sheet{frame.atlas.White()};
  const Brush cloud{frame.Picture("FX/Shapes/puff", kCloudSize)};
  const Color bright = Lerp(wallColor, Color{}, 0.6F), clear = wallColor.WithAlpha(0);
  // Pieces are counted from the middle, so that the clouds keep their places while the box shrinks.
  const int count = std::min(CeilToInt(half / kPiece), kMostPieces);
  // The end pieces are cut to the side's length: with `half` at 4 there are 3 pieces each way, and
  // the last runs from 3.2 to 4. A side of no length has none.
  for (int piece = -count; piece < count; ++piece) {
    const float start = static_cast<float>(piece) * kPiece;
    const Vec3 a = middle + along * std::max(start, -half), b = middle + along * std::min(start + kPiece, half);
    if (!frame.view.Sees(a, wallHeight + kCloudSize)) continue;
    const Vec3 line = outward * kLineWidth, glow = outward * kGlowWidth, top = kUp * wallHeight;
    frame.AddBand(flat, a, b, wallColor.WithAlpha(0.8F), a + glow, b + glow, clear);
    frame.AddBand(sheet, a, b, wallColor.WithAlpha(0.5F), a + top, b + top, clear);
    frame.AddBand(sheet, a, b, bright, a + line, b + line, bright);
    DrawCloud(frame, cloud, a + glow / 2.0F, piece, wallHeight, wallColor);
  }
}

}  // namespace engine
