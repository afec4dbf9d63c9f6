#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class TabGroup;

/// The rewards for paying and for watching ads, the titles for the lifetime total, and the lantern exchange.
class RechargeActivityWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

  /// Shows the rows of one of `RechargeManager`'s kinds.
  void RefreshView(int kind);
  void RefreshExchange();

  void OnClickTab(int kind);
  void OnClickExchangeTab();
  /// Claims and wears the next title that has been reached.
  void GetTitle();
  void OnClickTipsBtn();
  void OnClickCloseBtn();

 private:
  void HideAll();
  void RefreshTabRed();
  void RefreshProgress();

  Ref<TabGroup> tabs;
  Prefab itemObj, exchangeObj;
  Ref<Node> scrollParent1, scrollParent2, exchangeParent, scroll, panel, exchange, tipImage, timeTxt, btn1, btn2;
  Ref<Node> exchangeRed;
  List<Ref<Node>> red;
  Ref<Text> numTxt, proTxt, titleName;
  Ref<Image> slider, titleIcon;
};

}  // namespace game
