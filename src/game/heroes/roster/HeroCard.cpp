/*
 * Puts a hero's picture, name and level on a card and switches the card between its normal and its
 * grey look.
 */
#include "game/heroes/roster/HeroCard.h"

#include "game/shell/GameEntry.h"

namespace game {
namespace {

constexpr int kLockedFrame = 2;

}  // namespace

REGISTER_COMPONENT(HeroCard);

void HeroCard::Bind(Binder& bind) {
  BIND_FIELDS(heroBg, heroDi, heroIcon, heroName);
  BIND_OPTIONAL_FIELDS(heroLevel);
}

void HeroCard::InitHero(CharacterProfession profession) {
  m_profession = profession;
  GameEntry::SetHeroIcon(profession, heroBg, heroDi, heroIcon, heroName, heroLevel);
}

void HeroCard::SetNormal() {
  Drain(false);
  // Draws the hero again, because SetGrey has put another frame and name colour on the card.
  InitHero(m_profession);
}

void HeroCard::SetGrey() {
  Drain(true);
  heroBg->SetSprite(GameEntry::GetHeroQualityBg(kLockedFrame));
  GameEntry::SetHeroNameColor(heroName, 0);
}

void HeroCard::Drain(bool grey) {
  for (const auto& image : {heroBg, heroDi, heroIcon}) image->SetGrey(grey);
}

}  // namespace game
