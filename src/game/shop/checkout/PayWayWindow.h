#pragma once

#include "engine/ui/Toggle.h"
#include "game/shell/windows/UIWindowBase.h"
#include "game/tables/ShopTables.h"

namespace game {

/// The checkout sheet, where the player picks how to pay for a product. `AndroidManager::Pay` opens it.
class PayWayWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnOpen() override;
  void OnClickClose() override;
  void OnClickConfirmBtn();

  void PayWay(ShopItemKey product);
  /// Whether the spending limits for minors allow the product; a toast says why not.
  bool CheckNonage() const;

 private:
  void Order() const;

  Ref<Node> bg, unavailableNote;
  /// On for Alipay, off for WeChat Pay.
  Ref<Toggle> toggle1;
  Ref<Text> nameText, priceText;
  ShopItemKey m_adType = ShopItemKey::None;
  Vec2 restingPlace;
  bool isLeaving = false;
};

}  // namespace game
