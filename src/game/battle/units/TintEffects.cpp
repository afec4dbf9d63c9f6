#include "game/battle/units/TintEffects.h"

#include "engine/render/Model.h"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.2F;
constexpr float kFlickersPerSecond = 4;
constexpr float kSteadyStrength = 0.3F;
/// A hit shows through a pile, even on a team dressed in red.
constexpr float kFlashStrength = 0.45F;
constexpr float kDyeSeconds = 0.4F;
/// How white a unit shines at the moment that its colours turn.
constexpr float kDyeFlash = 0.7F;

}  // namespace

void TintEffect::OnCreated() { model = GetNode().GetInChildren<Model>(); }

void TintEffect::Active() {
  mLife = kFlashSeconds;
  SetEnabled(true);
}

void TintEffect::OnFrame() {
  mLife -= Time::Delta();
  if (mLife < 0) return SetEnabled(false);
  if (model) model->tint = color.WithAlpha(Strength());
}

void TintEffect::OnDisabled() {
  mLife = 0;
  if (model) model->tint.a = 0;
}

float HittedMatEffect::Strength() const {
  return std::min(1.0F, kFlashStrength * (1.5F + std::sin((1 - mLife) * kFlickersPerSecond * 2 * kPi)));
}

float JiansuMatEffect::Strength() const { return kSteadyStrength; }

void DyeChange::OnCreated() { model = GetNode().GetInChildren<Model>(); }

void DyeChange::Start(Color from, Color to) {
  before = from;
  after = to;
  age = 0;
  isTurning = true;
  SetEnabled(true);
  OnFrame();
}

void DyeChange::OnFrame() {
  if (!isTurning) return SetEnabled(false);
  const float t = Clamp01(age / kDyeSeconds);
  age += Time::Delta();
  if (!model) return;
  model->skin = t < 1 ? Lerp(before, after, Eased(Ease::InOutQuad, t)) : after;
  model->tint = Color{1, 1, 1, kDyeFlash * std::sin(t * kPi)};
  if (t >= 1) SetEnabled(false);
}

// A model that goes back to its pool midway keeps the skin that its next wearer gives it.
void DyeChange::OnDisabled() {
  isTurning = false;
  if (model) model->tint.a = 0;
}

}  // namespace game
