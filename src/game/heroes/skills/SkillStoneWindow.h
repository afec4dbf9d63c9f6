#pragma once

#include "game/shell/windows/UIWindowBase.h"
#include "game/tables/PlayerTables.h"

namespace game {

class RewardItem;

/// From the lowest tier.
inline const List<ItemKey> kSkillStones{ItemKey::A1010, ItemKey::A1011, ItemKey::A1012};

/// Sells the stones that a skill's next level lacks, or makes them from the tier below.
class SkillStoneWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitView(ItemKey item, int missing);
  void OnClickBuyBtn();
  void OnClickDuihuanBtn();
  void OnClickGoBtn();

  /// Runs after each stone gained.
  Action callback;

 private:
  void CountGain();

  // One for the purchase and one for the exchange.
  List<Ref<Text>> ItemName;
  List<Ref<Image>> ItemIcon, ItemBg;
  Ref<Text> numText, priceText, needText;
  Ref<Image> needicon;
  Ref<Node> exchangePanel;
  int needNum = 0;
  ItemKey itemId = ItemKey::A1010;
};

/// Sells and exchanges the stones of all three tiers.
class SkillStoneShopWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void RefreshItemNum();
  void OnClickBuyBtn(int tier);
  void OnClickDuihuanBtn(int tier);

 private:
  List<Ref<RewardItem>> topItem, middleItem;
  List<Ref<Text>> itemNum, priceText;
  // These begin with the second tier.
  List<Ref<RewardItem>> bottomItem;
  List<Ref<Text>> duihuanText;
};

}  // namespace game
