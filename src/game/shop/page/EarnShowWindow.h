#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// Shows a gain of coins or diamonds, which its opener has granted.
class EarnShowWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  /// 1 to 3 are growing heaps of coins, and 4 is diamonds.
  void Init(int index, int num);
  void OkBtn() { OnClickClose(); }
  Routine ShowNotEnoughCoin();

 private:
  Ref<Image> picimg;
  Ref<Text> numtxt;
  Ref<Node> diamondPanel, notEnoughCoin;
};

}  // namespace game
