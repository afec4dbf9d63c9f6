/*
 * Spawns the pooled effects that units show. PlaceEffect leaves the return to its caller,
 * PlayEffect adds a timed return, and PlayDyedEffect recolours the result as well. WearEffect and
 * PlayOnBody hang theirs on the unit instead, so that they move with it. The dyed flourishes read
 * TeamColour, so the unit's new team must be set before they start.
 */
#include "engine/audio/Audio.h"
#include "engine/render/Particles.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/battle/units/Effects.h"
#include "game/battle/units/SoldierData.h"
#include "game/battle/units/TintEffects.h"

namespace game {
namespace {

constexpr float kFlourishSeconds = 1.2F;
constexpr float kResurgenceSeconds = 0.6F;
/// How much whiter the second colour of a dyed effect is.
constexpr float kHighlight = 0.55F;

}  // namespace

Ref<Node> PlaceEffect(const std::string& path, Vec3 position) {
  auto effect = Pools::Take(path, GameView::Instance ? GameView::Instance->fxParent : nullptr);
  effect->SetPosition(position);
  return effect;
}

Ref<Node> PlayEffect(const std::string& path, Vec3 position, float seconds) {
  auto effect = PlaceEffect(path, position);
  // The return is delayed by `seconds`, which lets PlayDyedEffect still recolour the node it gets.
  Pools::Return(effect, seconds);
  return effect;
}

/// The emitters named "dye" take the colour, and a paler one for their highlights.
Ref<Node> PlayDyedEffect(const std::string& path, Vec3 position, float seconds, Color colour) {
  const auto effect = PlayEffect(path, position, seconds);
  for (const Ref<Particles>& emitter : effect->GetAllInChildren<Particles>()) {
    // Set on each play, since a pooled effect may still carry another team's colours. A channel of
    // 0.2 gets a highlight of 0.2 + 0.8 * 0.55 = 0.64.
    if (emitter->GetNode().Name() == "dye") emitter->emitter.palette = {colour, Lerp(colour, Color{}, kHighlight)};
  }
  return effect;
}

// Under bodyEffects, where ForgetLastLife finds and returns whatever is still worn when a life
// ends.
Ref<Node> Character::WearEffect(const std::string& path) { return Pools::Take(path, bodyEffects); }

void Character::PlayOnBody(const std::string& path, float time, Vec3 place) {
  const auto effect = WearEffect(path);
  effect->SetLocalPosition(place);
  Pools::Return(effect, time);
}

void Character::PlayDeath() { PlayEffect("FX/Characters/vfx_die_Blood", Position(), 3); }

void Character::PlayRecruit() {
  PlayDyedEffect("FX/Characters/zhaomu_glowline", Position(), kFlourishSeconds, TeamColour());
  Audio::PlayAt("Recruit", Position());
  // Index 0 is also what TeamColour uses for a unit without a team, so the change starts from the
  // free unit's colour.
  PlayDyeChange(SoldierData::GetTeamColor(0));
}

void Character::PlayDyeChange(Color from) {
  if (modeObj) modeObj->GetOrAdd<DyeChange>()->Start(from, TeamColour());
}

void Character::PlayTurnSides(Color from) {
  PlayDyedEffect("FX/Characters/turn_sides", Position(), kFlourishSeconds, TeamColour());
  PlayDyeChange(from);
}

void Character::PlayFall() { PlayDyedEffect("FX/Characters/fall", Position(), kFlourishSeconds, TeamColour()); }

void Character::PlayInit() { PlayEffect("FX/Characters/vfx_fuhuo", Position(), kFlourishSeconds); }

void Character::PlayJisha() { PlayEffect("FX/Characters/vfx_jisha", Position(), kFlourishSeconds); }

void Character::PlayUpStar() { PlayEffect("FX/Characters/vfx_shengxing", Position(), kFlourishSeconds); }

void Character::PlaySpeedUp(float time) { PlayOnBody("FX/Buff/skill_jiasu", time, {0, 1.5F, -0.6F}); }

void Character::PlayAttackUp(float time) { PlayOnBody("FX/Fire/perfabs/FX_fire", time, {0, 3, 0}); }

void Character::PlaHuiXue(float time) { PlayOnBody("FX/Buff/skill_huixue", time, {0, 0.2F, 0}); }

void Character::PlayBackHurt() { PlayOnBody("FX/Skill_new/vfx_hudun", 1); }

void Character::PlayResurgence() {
  PlayInit();
  // The team keeps the time, since a captured unit may still be hidden.
  teamManager->After(kResurgenceSeconds, Weak([this] {
                       // A unit that died in the meantime keeps the isResurrection that Die chose;
                       // clearing it would cancel its change of sides.
                       if (isDeath) return;
                       // A state taken up during the wait is left alone.
                       if (characterState == CharacterState::RESURGENCE) SetState(CharacterState::IDLE);
                       isResurrection = false;
                     }));
}

}  // namespace game
