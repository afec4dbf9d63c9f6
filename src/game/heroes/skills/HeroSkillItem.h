#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

/// The icon of one skill of a hero: the layout `UI/Common/HeroSkillItem`.
class HeroSkillItem final : public Component {
 public:
  /// The three skills numbered from `base`, with the first of them in the middle.
  static void InitThree(const List<Ref<HeroSkillItem>>& cells, int base, CharacterProfession hero);

  void Bind(Binder& bind) override;
  void InitHeroSkill(int id, CharacterProfession hero);
  void OnClickItem();

 private:
  void ShowLevel();

  Ref<Node> unLcokObj, lockObj;
  Ref<Image> unlockImage, lockImage, unlockBg, lockBg;
  Ref<Text> lockLevelText, levelText;
  /// The marks of an affordable level: for the battle hero, and for any other.
  Ref<Node> red, up;
  int skillID = 0;
  CharacterProfession profressing = CharacterProfession::DW;
};

}  // namespace game
