#pragma once

#include "game/shell/windows/UIWindowBase.h"
#include "game/tables/PlayerTables.h"

namespace game {

class RewardItem;

/// Compares a skill with its next level, and sells that level for stones and coins.
class SkillInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClose() override;

  void InitHeroSkill(int id);
  void RefreshItemNum();
  void OnClickUpLevelBtn();

 private:
  void ShowPrice();
  void OfferStones(int missing);

  Ref<Image> skillIcon, skillBg;
  Ref<Text> skillName, skillLevel, skillType, skillInfo1, skillInfo2, itemNum, coinsNum, lockText;
  Ref<RewardItem> consumeItem;
  Ref<Node> upLevelBtn, lockBtn, maxNote, guidePanel;
  int skillID = 0;
  ItemKey itemId = ItemKey::A1010;
  int needItem = 0;
  double needCoins = 0;
};

}  // namespace game
