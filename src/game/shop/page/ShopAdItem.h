#pragma once

#include "game/shop/page/EverySecond.h"

namespace game {

/// A reward for a video, ten times a day. A mask covers the tile during the wait between two views.
class ShopAdItem final : public Component {
 public:
  /// Each is also the name of its cooldown.
  NAMED_MEMBER_ENUM(ItemType, AdCoins, AdDiamond, ADChestBox, ADCardBag);

  void Bind(Binder& bind) override;
  void OnCreated() override { maskObj->SetActive(false); }
  void OnFrame() override;

  void RefreshLeftTime();
  int GetLeftCount() const;
  void OnClickShowAd();
  /// Has no limit, so it is only for a guide's button.
  void OnClickFreeBtn();

 private:
  void TickCooldown();

  ItemType itemType = ItemType::AdCoins;
  Ref<Text> leftTime, countDownTimeText, infoText;
  Ref<Node> maskObj;
  EverySecond intervalTime;
};

}  // namespace game
