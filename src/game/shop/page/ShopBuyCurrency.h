#pragma once

#include "game/Game.h"

namespace game {

/// The shop's six packs of diamonds, or of coins.
class ShopBuyCurrency final : public Component {
 public:
  NAMED_MEMBER_ENUM(BuyType, Gem, Coin);
  static constexpr int kPacks = 6;

  void Bind(Binder& bind) override;
  void OnCreated() override { buyType == BuyType::Coin ? RefreshCoin() : RefreshGem(); }
  void RefreshGem();
  void RefreshCoin();
  void OnClickGemResetBtn();

 private:
  BuyType buyType = BuyType::Gem;
  Ref<Node> content, resetBtn;
  Prefab objItem;
  Ref<Text> titleText;
};

}  // namespace game
