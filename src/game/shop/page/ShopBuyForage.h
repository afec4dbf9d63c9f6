#pragma once

#include "game/Game.h"

namespace game {

/// The week card or the lifetime card: bought once, and then good for diamonds each day.
class ShopBuyForage final : public Component {
 public:
  NAMED_MEMBER_ENUM(GiftType, weekGift, foreverGift);

  void Bind(Binder& bind) override;
  void OnCreated() override { RefrshForageGift(); }
  void RefrshForageGift();
  void OnClickBuyBtn();
  void OnClickGetBtn();
  bool GetRedActive() const { return red->IsActive(); }

 private:
  GiftType giftType = GiftType::weekGift;
  Ref<Text> descText, leftDay, btnText;
  Ref<Node> buybtn, getbtn, greybtn, red;
};

}  // namespace game
