#pragma once

#include "game/Game.h"

namespace game {

class Character;
class CharacterSkill;

/// Casts one skill through the hero itself, and mirrors its cooldown. Its layout is the widget `HeroSkillButton`.
class HeroSkillBtn final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnFrame() override;

  void InitSkill(Ref<Character> newHero, Ref<CharacterSkill> newSkill);
  /// A press during the cooldown does nothing.
  void UseSkill();

 private:
  Ref<Image> skillIcon, cdIcon;
  Ref<Node> cdObj;
  Ref<Text> cdText;
  Ref<Character> hero;
  Ref<CharacterSkill> skill;
};

}  // namespace game
