#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class GrowthSide;

/// Celebrates the break of a follower or hero, and counts it for the tasks.
class UpSoldierStageWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// A follower's level has been raised already, and a hero's not yet.
  void InitWindow(CharacterProfession profession);

 private:
  void InitFollower(CharacterProfession follower, int level);
  void InitHero(CharacterProfession hero, int level);

  Ref<GrowthSide> before, after;
  Ref<Text> stageNum1, stageNum2;
};

}  // namespace game
