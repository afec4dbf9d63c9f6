#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class GrowthSide;

/// Celebrates the awakening of a hero, or the new stage of a follower, that has just been taken.
class AwakenWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitWindow(CharacterProfession profession);

 private:
  void InitHero(CharacterProfession hero);
  void InitSolider(CharacterProfession follower);

  Ref<GrowthSide> before, after;
  Ref<Text> skillInfoTitle, skillInfoText;
};

}  // namespace game
