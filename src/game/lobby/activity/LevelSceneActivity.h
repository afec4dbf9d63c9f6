#pragma once

#include "game/Game.h"

namespace game {

/// The lobby's activity page: the ways into the defence mode and the melee, each open three times a day.
class LevelSceneActivity final : public Component {
 public:
  static inline Ref<LevelSceneActivity> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override { Refresh(); }

  /// Draws the locks and what is left of today's runs.
  void Refresh();
  void RefreshMeleeBtnText();

 private:
  void InitDefenceActivity();
  void InitMeleeActivity();

  void OnClickBattle();
  void OnClickMeleeFreeBtn();
  void OnClickMeleeVideoBtn();
  void OnClickSelectModel();
  void OnClickSkillShop();

  Ref<Node> lockObj;
  Ref<Text> lockText, lockName;
  Ref<Node> lockBtn, unlockBtn, gemObj, playBtn, greyBtn;
  Ref<Text> lockBtnText, btnText, leftCount;
  Ref<Node> videoBtn, freeBtn;
  Ref<Text> meleeLeftText, meleeBtnText;
};

}  // namespace game
