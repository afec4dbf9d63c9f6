#include "game/battle/units/CharacterUI.h"

#include "engine/render/WorldGraphics.h"

namespace game {
namespace {

constexpr float kFull = 0.99F;
constexpr float kBarWidth = 1.2F;
constexpr float kBarHeight = 0.2F;

}  // namespace

REGISTER_COMPONENT(CharacterUI);

void CharacterUI::Bind(Binder& bind) { BIND_FIELDS(livesSpriteBG, livesSprite, start1, start2, start3); }

void CharacterUI::SetLifeProgress(float progress) {
  progress = Clamp01(progress);
  livesSpriteBG->SetActive(progress <= kFull);
  if (progress > kFull) return;
  livesSprite->SetSize({kBarWidth * progress, kBarHeight});
  // The fill turns to the camera about the middle of the whole bar, so that its left end stays put.
  if (progress > 0) livesSprite->GetNode().SetPivot({0.5F / progress, 0.5F});
}

void CharacterUI::SetStar(int star) {
  start1->SetActive(star == 1);
  start2->SetActive(star == 2);
  start3->SetActive(star < 0 || star > 2);
}

void CharacterUI::SetTeamColor(int index) {
  if (index == kPlayerColor) livesSprite->SetColor({0.3F, 1, 0.15F});
  if (index == kComputerColor) livesSprite->SetColor({1, 0.15F, 0.15F});
}

}  // namespace game
