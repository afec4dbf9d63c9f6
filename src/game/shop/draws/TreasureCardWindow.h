#pragma once

#include "game/player/rewards/ChestTyep.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

class BagCard;

/// Opens a card bag: one card, granted at once, turns over with the show of its quality.
class TreasureCardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;

  /// `CardBag1` or `CardBag2`; opens the first bag.
  void InitCardBag(ChestTyep chestType);
  void OnClickBuyBtn();
  void OnClickItemBtn();

 private:
  void PlayAni();
  void RandomReward();
  void RefreshBtn();

  Ref<Node> buyBtn, itemBtn;
  Ref<Text> itemNumText, btnText;
  Ref<Image> boxIcon;
  /// By quality.
  List<Ref<BagCard>> reward;
  ChestTyep currentType = ChestTyep::CardBag1;
};

}  // namespace game
