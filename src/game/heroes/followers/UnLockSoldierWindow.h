#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Announces a new kind of follower.
class UnLockSoldierWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitData(int index);
  void OnCloseBtn() { OnClickClose(); }

 private:
  Ref<Text> Name, fightingNum, skill;
  Ref<Image> icon;
  List<Sprite> soldierSprite;
};

}  // namespace game
