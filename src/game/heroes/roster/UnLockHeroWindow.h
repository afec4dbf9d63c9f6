#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/player/Reasons.h"
#include "game/shell/windows/UIWindowBase.h"

namespace engine {
class ClipPlayer;
}

namespace game {

/// Presents a hero who has just been summoned.
class UnLockHeroWindow final : public UIWindowBase {
 public:
  /// Unlocks the hero for fragments that the caller has checked, and presents it.
  static void Summon(CharacterProfession hero, int fragments, ConsumeWay way);

  void Bind(Binder& bind) override;
  void InitHero(CharacterProfession hero);
  void OnClikCloseAnim();

 private:
  Ref<Image> heroIcon;
  Ref<Text> nameText;
  Ref<ClipPlayer> fxAnim;
  RoutineHandle closing;
};

}  // namespace game
