#include "game/battle/units/DamageUI.h"

#include "engine/render/WorldGraphics.h"

namespace game {
namespace {

constexpr float kPeakScale = 1.4F;
constexpr float kPeakSeconds = 0.2F;
constexpr float kShownSeconds = 0.8F;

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

bool FloatingNumber::IsShowing() const { return age < kShownSeconds; }

// Worked out from the age rather than tweened, since hundreds are shown at a time.
void FloatingNumber::Pose() {
  Node& node = damageText->GetNode();
  node.SetLocalPosition(Vec3(drift, 1, 0) * Progress(age, 0, 0.6F));
  node.SetLocalScale(kPeakScale * Progress(age, 0, kPeakSeconds) -
                     (kPeakScale - 1) * Progress(age, kPeakSeconds, 0.2F) - Progress(age, 0.6F, 0.2F));
  damageText->SetAlpha(1 - 0.5F * Progress(age, 0.1F, 0.8F, Ease::InQuad));
}

}  // namespace game
