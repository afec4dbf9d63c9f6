#pragma once

#include "game/Game.h"

namespace game {

/// The panel that describes a skill until it is touched: the layout `UI/Common/HeroSkillInfo`.
class HeroSkillInfo final : public Component, public PressListener {
 public:
  void Bind(Binder& bind) override;
  void OnPointerUp(const PointerEvent&) override { OnClickNull(); }

  void InitSkillInfo(int skillID);
  void OnClickNull() { SetActive(false); }

 private:
  Ref<Text> nameText, typeText, infoText, CDText;
  Ref<Image> skillIcon;
};

}  // namespace game
