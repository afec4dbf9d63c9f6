/*
 * Draws emitters in the field and in windows. Neither class keeps live particles: Play notes a
 * start time and a seed, and each Draw or Paint hands the time since then to the emitter's
 * Evaluate, turning every particle it yields into a quad. Particles runs on game time, UiParticles
 * on unscaled time. With leaveBehind set, Draw also records where the node has been, so that
 * PositionAt can put older particles where the node was at their birth.
 */
#include "engine/render/Particles.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/FieldFrame.h"
#include "engine/render/Painter.h"
#include "engine/render/Quality.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

/// Effects never draw from the game's stream.
struct EffectSeeds {
  RandomStream stream;
};

std::uint64_t NextSeed() { return Global<EffectSeeds>().stream.Next(); }

/// The directions of a particle's right and top in the world.
std::pair<Vec3, Vec3> AxesOf(const Particle& particle, ParticleFacing facing, const View& view, const Mat4& world) {
  Vec3 right = view.right, up = view.up;
  if (facing == ParticleFacing::Stretch) {
    // The 0 as fourth component keeps the node's translation out of a direction.
    const Vec3 side = Normalized(glm::cross(Vec3(world * Vec4(particle.velocity, 0)), view.forward));
    // Stretched particles ignore roll. One that stands still or flies along the line of sight has
    // no side, so it falls through to the view's axes and its roll.
    if (side != Vec3(0)) return {side, glm::cross(view.forward, side)};
  } else if (facing == ParticleFacing::Ground) {
    right = Normalized(Vec3(world[0]));
    up = Normalized(Vec3(world[2]));
  } else if (facing == ParticleFacing::Upright) {
    up = kUp;
  }
  // Roll turns right towards up: at 90 degrees right becomes up, and up becomes minus right.
  const float cosine = std::cos(particle.roll * kDegToRad), sine = std::sin(particle.roll * kDegToRad);
  return {right * cosine + up * sine, up * cosine - right * sine};
}

}  // namespace

REGISTER_COMPONENT(Particles);
REGISTER_COMPONENT(UiParticles);

void Particles::Bind(Binder& bind) {
  emitter.Bind(bind);
  BIND_PROPERTIES(leaveBehind, onTop);
}

void Particles::OnEnabled() {
  Drawable::OnEnabled();
  // A missing picture is reported even in a run that draws nothing.
  emitter.Picture();
  Play();
}

void Particles::Play() {
  startTime = Time::Now();
  seed = NextSeed();
  // Visits count their time from startTime, so those of the previous run would lie ahead of the
  // new ones.
  path.clear();
}

void Particles::RecordPath(float time) {
  // A second draw at the same moment replaces its visit. Times thus rise strictly, which keeps the
  // division in PositionAt away from zero. Trimming waits until the second visit is older than the
  // longest life, so the first still covers the oldest particle.
  if (!path.empty() && path.back().time >= time) path.pop_back();
  path.push_back({time, GetNode().Position()});
  while (path.size() > 2 && time - path[1].time > std::max(emitter.life.x, emitter.life.y)) path.pop_front();
}

Vec3 Particles::PositionAt(float time) const {
  // Finds the first visit later than `time` and blends from the one before: between visits at 1
  // and 3, time 2 gives 0.5. Times outside the path take its nearest end. The path must not be
  // empty, so Draw records before it asks.
  const auto after = std::ranges::upper_bound(path, time, {}, &Visit::time);
  if (after == path.begin()) return after->position;
  const Visit& before = *(after - 1);
  if (after == path.end()) return before.position;
  return Lerp(before.position, after->position, (time - before.time) / (after->time - before.time));
}

void Particles::Draw(FieldFrame& frame) {
  const float time = Time::Now() - startTime;
  if (emitter.IsOver(time) || !emitter.Picture()) return;
  if (leaveBehind) RecordPath(time);
  const Mat4& world = GetNode().WorldMatrix();
  const Vec3 origin = world[3];
  // Particles left behind may be far from the node, so the visible radius grows by the distance to
  // the oldest remembered place.
  const float scale = LargestScale(world), strayed = leaveBehind ? Distance(origin, path.front().position) : 0;
  if (!frame.view.Sees(origin, emitter.Reach() * scale + strayed)) return;

  const bool isFlat = emitter.facing == ParticleFacing::Ground;
  const QuadLayer layer = onTop ? QuadLayer::Top : isFlat ? QuadLayer::Ground : QuadLayer::Air;
  const Brush brush{frame.Picture(emitter.Picture(), emitter.LargestSize() * scale), layer, emitter.additive, -1};
  emitter.Evaluate(time, seed, Quality::Current().particles, [&](const Particle& particle) {
    Vec3 center = world * Vec4(particle.position, 1);
    // Shifts by how far the node has moved since the birth: at time 5, a particle aged 2 uses the
    // place at time 3.
    if (leaveBehind) center += PositionAt(time - particle.age) - origin;
    const auto [right, up] = AxesOf(particle, emitter.facing, frame.view, world);
    const float half = particle.size * scale / 2;
    if (isFlat) center.y = std::max(center.y, FieldFrame::kGroundLevel);
    // An upright particle stands on its position, so its centre goes up by half its height.
    if (emitter.facing == ParticleFacing::Upright) center += up * (half * emitter.aspect);
    frame.AddQuad(brush, center, right * half, up * (half * emitter.aspect), particle.color);
  });
}

void UiParticles::Bind(Binder& bind) {
  Graphic::Bind(bind);
  emitter.Bind(bind);
}

void UiParticles::Play() {
  emitter.Picture();
  startTime = Time::UnscaledNow();
  seed = NextSeed();
}

void UiParticles::Paint(Painter& painter) {
  constexpr float kUnit = Canvas::kUnitsPerWorldUnit;
  const float time = Time::UnscaledNow() - startTime;
  const Vec2 reach(emitter.Reach() * kUnit);
  if (emitter.IsOver(time) || !emitter.Picture() || !painter.Shows({-reach, reach})) return;
  const AtlasRegion& picture = painter.Picture(emitter.Picture(), Vec2(emitter.LargestSize() * kUnit));
  painter.SetAdditive(emitter.additive);
  emitter.Evaluate(time, seed, Quality::Current().particles, [&](const Particle& particle) {
    const Vec2 size = Vec2(1, emitter.aspect) * (particle.size * kUnit);
    // The angle from straight up, positive to the left: velocity (0, 1) gives 0 and (1, 0) gives
    // -90.
    const float heading = std::atan2(-particle.velocity.x, particle.velocity.y) * kRadToDeg;
    Vec2 center = Vec2(particle.position) * kUnit;
    if (emitter.facing == ParticleFacing::Upright) center.y += size.y / 2;
    painter.DrawTurned(picture, center, size, emitter.facing == ParticleFacing::Stretch ? heading : particle.roll,
                       particle.color * GetColor());
  });
  // The painter is shared, so additive blending must not leak into what is painted next.
  painter.SetAdditive(false);
}

}  // namespace engine
