#pragma once

#include "game/battle/CharacterProfession.h"

namespace game {

/// The hero page.
class General final : public Component {
 public:
  static inline Ref<General> Instance;

  void InitHero() {}            // TODO:
  void RefreshUpLevelRed() {}   // TODO:
  void RefreshDebrisNum() {}    // TODO:
  void RefreshEquip() {}        // TODO:
  void GotoBattleHeroView() {}  // TODO:
  void RefreshHeroList() {}     // TODO:
  void RefreshLockObj() {}      // TODO:
  void OnClickUpFreeBtn() {}    // TODO:

  CharacterProfession nowSelcetHero = CharacterProfession::DW;
};

}  // namespace game
