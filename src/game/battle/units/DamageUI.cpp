#include "game/battle/units/DamageUI.h"

#include "engine/render/WorldGraphics.h"

namespace game {
namespace {

constexpr float kPeakScale = 1.4F;
constexpr float kPeakSeconds = 0.2F;
constexpr float kShownSeconds = 0.8F;
/// A number takes others in while it rises, so that it is gone before its pool takes it back.
constexpr float kAbsorbingSeconds = 0.4F;
/// The room that one character takes, in font sizes, with a margin for the swell of a young number.
const Vec2 kGlyphRoom{0.85F, 1.3F};
/// The places that a number tries, in its own widths and heights.
const List<Vec2> kPlaces = {{0, 0}, {0, 1}, {0, -1}, {-1, 0.5F}, {1, 0.5F}, {-1, -0.5F}, {1, -0.5F}};
/// Around one spot of a fight, within this distance in the plane of the camera, only so many numbers show at once; the
/// blows beyond them add to the nearest young number of their kind there.
constexpr float kSpotRadius = 6;
constexpr int kShownPerSpot = 3;

/// How far a change that starts at `start` and takes `seconds` has come.
float Progress(float age, float start, float seconds, Ease ease = Ease::OutQuad) {
  return Eased(ease, Clamp01((age - start) / seconds));
}

}  // namespace

REGISTER_COMPONENT(DamageUI);
REGISTER_COMPONENT(AddLifeUI);

void FloatingNumber::Bind(Binder& bind) { BIND_FIELDS(damageText); }

void FloatingNumber::Show(std::string text) {
  damageText->SetText(std::move(text));
  drift = Random::Float(-0.5F, 0.6F);
  age = 0;
  Pose();
}

void FloatingNumber::OnFrame() {
  age += Time::Delta();
  Pose();
}

bool FloatingNumber::Crowded(const List<Ref<FloatingNumber>>& others, const Node& camera) const {
  const Vec2 spot = Extent(camera).Center();
  const auto near = std::ranges::count_if(others, [&](const Ref<FloatingNumber>& other) {
    return Distance(other->Extent(camera).Center(), spot) < kSpotRadius;
  });
  return near >= kShownPerSpot;
}

Ref<FloatingNumber> FloatingNumber::NearestSum(const List<Ref<FloatingNumber>>& others, const Node& camera) const {
  const Vec2 spot = Extent(camera).Center();
  Ref<FloatingNumber> nearest;
  float nearestDistance = kSpotRadius;
  for (const Ref<FloatingNumber>& other : others) {
    if (other->kind != kind || other->age >= kAbsorbingSeconds) continue;
    const float distance = Distance(other->Extent(camera).Center(), spot);
    if (distance >= nearestDistance) continue;
    nearest = other;
    nearestDistance = distance;
  }
  return nearest;
}

void FloatingNumber::Absorb(std::string text) {
  damageText->SetText(std::move(text));
  age = std::min(age, kPeakSeconds);
  Pose();
}

bool FloatingNumber::IsShowing() const { return age < kShownSeconds; }

void FloatingNumber::Hide() {
  age = kShownSeconds;
  Pose();
}

Rect FloatingNumber::Extent(const Node& camera) const {
  const auto onCamera = [&camera](Vec3 point) {
    return Vec2(glm::dot(point, camera.Right()), glm::dot(point, camera.Up()));
  };
  const Vec2 start = onCamera(GetNode().Position());
  const Vec2 rest = onCamera(GetNode().Position() + Vec3(drift, 1, 0));
  const Vec2 half = Vec2(damageText->GetText().size(), 1) * kGlyphRoom * damageText->fontSize / 2.0F;
  return {glm::min(start, rest) - half, glm::max(start, rest) + half};
}

bool FloatingNumber::FindRoom(const List<Ref<FloatingNumber>>& others, const Node& camera,
                              const std::function<bool(const Rect&)>& covers) {
  List<Rect> taken;
  for (const Ref<FloatingNumber>& other : others) taken.push_back(other->Extent(camera));
  const Rect own = Extent(camera);
  for (const Vec2& place : kPlaces) {
    const Vec2 shift = place * own.Size();
    const Rect moved{own.min + shift, own.max + shift};
    if (covers(moved) || std::ranges::any_of(taken, [&moved](const Rect& room) { return room.Overlaps(moved); })) {
      continue;
    }
    GetNode().SetPosition(GetNode().Position() + camera.Right() * shift.x + camera.Up() * shift.y);
    return true;
  }
  return false;
}

// Worked out from the age rather than tweened, since hundreds are shown at a time.
void FloatingNumber::Pose() {
  Node& node = damageText->GetNode();
  node.SetLocalPosition(Vec3(drift, 1, 0) * Progress(age, 0, 0.6F));
  node.SetLocalScale(kPeakScale * Progress(age, 0, kPeakSeconds) -
                     (kPeakScale - 1) * Progress(age, kPeakSeconds, 0.2F) - Progress(age, 0.6F, 0.2F));
  damageText->SetAlpha(1 - 0.5F * Progress(age, 0.1F, 0.8F, Ease::InQuad));
}

}  // namespace game
