#pragma once

#include "game/battle/CharacterProfession.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class HeroCard;

/// Lists the heroes who may fill one vice slot of a lord.
class ViceGeneralWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitWidow(CharacterProfession selectHero, int index);

 private:
  Ref<Node> contentParent, emptyNote;
  Prefab generalObj;
};

/// One candidate; a tap appoints it.
class ViceGeneralItem final : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitHero(CharacterProfession id, CharacterProfession lordId, int index);
  void OnClickItem();

 private:
  Ref<HeroCard> heroCard;
  Ref<Text> heroFighting;
  CharacterProfession myId = CharacterProfession::DW, lordHeroId = CharacterProfession::DW;
  int vicePos = 0;
};

}  // namespace game
