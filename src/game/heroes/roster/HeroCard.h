#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

/// A hero's portrait in its quality's frame, with name and level: the layout `UI/Common/HeroCard`.
class HeroCard final : public Component {
 public:
  void Bind(Binder& bind) override;

  void InitHero(CharacterProfession profession);
  void SetNormal();
  /// The look of a hero who has not been summoned.
  void SetGrey();

  CharacterProfession m_profession = CharacterProfession::DW;
  Ref<Image> heroBg, heroDi, heroIcon;
  Ref<Text> heroName, heroLevel;

 private:
  void Drain(bool grey);
};

}  // namespace game
