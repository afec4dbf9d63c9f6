#include "game/battle/units/TintEffects.h"

#include "engine/render/Model.h"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.2F;
constexpr float kFlickersPerSecond = 4;
constexpr float kSteadyStrength = 0.3F;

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
  return kSteadyStrength * (1.5F + std::sin((1 - mLife) * kFlickersPerSecond * 2 * kPi));
}

float JiansuMatEffect::Strength() const { return kSteadyStrength; }

}  // namespace game
