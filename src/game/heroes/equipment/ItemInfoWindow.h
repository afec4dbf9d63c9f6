#pragma once

#include "game/player/records/RecordManager.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Describes a stock item, and leads to the shop where it is used.
class ItemInfoWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitItemInfo(UserDataKey type);
  void OnClickUseBtn();

 private:
  Ref<Image> itemIcon;
  Ref<Text> itemNum, itemName, infoText;
  Ref<Node> useBtn;
};

}  // namespace game
