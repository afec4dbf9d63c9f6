#pragma once

#include "game/player/Reasons.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Offers a multiple of the coins that the player lacks: for a video three times a day, and then for diamonds.
class BuyCoinsWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitUI(float num, int doubleNum);
  void OnClickFreeBtn();
  void OnClickBuyBtn();

 private:
  void TopUp(OutputWay way);

  Ref<Text> infoText, leftCount, priceText;
  Ref<Node> freeBtn, buyBtn;
  float addCoins = 0;
};

}  // namespace game
