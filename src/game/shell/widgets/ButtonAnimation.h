#pragma once

#include "game/Game.h"

namespace engine {
class ClipPlayer;
}

namespace game {

NAMED_ENUM(GameEventEnum, LanguageChange, GoldChange, LifeChange, ButtonScale, RefreshProp);
NAMED_ENUM(BtnType, STATIC, BREATHE, ANIM);
NAMED_ENUM(BtnState, Nomal, Disabled);

/// The feel of every button: it shrinks, springs back with a sound and then acts. Only one is held at a time.
class ButtonAnimation : public Button {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnDisabled() override;
  void OnDestroyed() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  void SetType(BtnType type, const std::string& animName);
  void ChangeStates(BtnState state) { btnstate = state; }
  void ReceviceButtonScale();
  void ButtonPingpong();

 private:
  bool IsNomal() const { return btnstate == BtnState::Nomal && IsInteractable(); }
  /// Unscaled, so that buttons work while the game is paused.
  Tween ScaleTo(float scale, float seconds);

  BtnType btntype = BtnType::STATIC;
  BtnState btnstate = BtnState::Nomal;
  Ref<Image> glowImg;
  Ref<ClipPlayer> Animation;
  bool isCallBack = false, isPointDown = false;
  /// While this runs the button takes no new press.
  Tween release;
  float UpBtnTime = 0.1F;
  ListenerId scaleListener = 0;
};

}  // namespace game
