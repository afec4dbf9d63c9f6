#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Offers the smallest diamond pack that covers what the player lacks.
class ShopBuyGemWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitUI(int needNum);
  void OnClickBuyBtn();

 private:
  Ref<Text> numText, extrText, priceText;
  Ref<Image> icon;
  Ref<Node> extrObj;
  int shopId = 0;
};

}  // namespace game
