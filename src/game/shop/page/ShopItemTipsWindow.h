#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// The odds of a card bag.
class ShopItemTipsWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// 1 is the normal bag and 2 the superior one.
  void InitUI(int type);
  void SetUIText(int index, const std::string& name, int colorType, const std::string& prob);

 private:
  List<Ref<Node>> itemObj;
  List<Ref<Text>> names, probs;
};

}  // namespace game
