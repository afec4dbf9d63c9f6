#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// A follower's figures at its level.
class SoldierInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitData(int index);

 private:
  Ref<Text> Name, level, attack, life, fightingNum;
  Ref<Image> icon;
  List<Sprite> soldierSprite;
};

/// The follower page as a window, with the locked followers too.
class UpSoldierWindow final : public UIWindowBase {
 public:
  static inline Ref<UpSoldierWindow> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnOpen() override;
  void UpInfo();

 private:
  Ref<Text> diamondText;
  Prefab soldierBoxObj;
  Ref<Node> soldierBoxParent, topTrs, contentTrs;
};

/// Pictures a follower two levels up; it grants nothing.
class FreeUpSoldierWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitSoldier(int nowLevel, int profession);
  void OnClickFreeSoldier() {}

 private:
  List<Sprite> iconSpreite;
  Ref<Image> icon1, icon2;
  Ref<Text> text1, text2;
};

}  // namespace game
