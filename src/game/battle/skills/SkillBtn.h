#pragma once

#include "engine/ui/Pointer.h"
#include "game/Game.h"

namespace game {

/// A skill of the player's hero, with a cooldown of its own: a tap casts it, a long press describes it.
/// Its layout is the widget `SkillButton`.
class SkillBtn final : public Component, public PressListener {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { EndPress(); }
  void OnPointerExit(const PointerEvent&) override { EndPress(); }
  void OnPointerClick(const PointerEvent&) override;

  void InitSkill(int id);
  void OnClickUseSkill();
  void ReduceLeftTime(float seconds) { leftCdTime -= seconds; }

  int skillID = 0;
  /// The guide's arrow over the button.
  Ref<Node> skillArrow;

 private:
  void EndPress();

  Ref<Image> skillBg, skillCD, skillDi;
  Ref<Text> skillCDText;
  bool isPointerDown = false;
  /// The press has become a long one.
  bool isPress = false;
  float recordTime = 0;
  float leftCdTime = 0;
  float cdTime = 20;
};

}  // namespace game
