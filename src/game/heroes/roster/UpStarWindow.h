#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class GrowthSide;
class MoonRow;

/// Celebrates a star-up that has just been taken.
class UpStarWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitWindow(CharacterProfession profession);
  /// The title, and the stars and moons of both sides.
  void InitStar(CharacterProfession profession);

 private:
  void InitHero(CharacterProfession hero);
  void InitSolider(CharacterProfession follower);

  Ref<Text> titleText;
  // Each holds the side before the step and the side after it.
  List<Ref<GrowthSide>> sides;
  List<Ref<Text>> stageTexts;
  List<Ref<MoonRow>> moons;
};

}  // namespace game
