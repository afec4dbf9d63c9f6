#pragma once

#include "game/player/rewards/ChestTyep.h"
#include "game/shell/windows/UIWindowBase.h"

namespace game {

enum class ADType;
template <class T>
struct Saved;

/// What the card-bag and chest windows share: the buttons that sell another draw. The opener has paid for the first.
class DrawWindow : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;

  void OnClickBuyBtn();
  void OnClickItemBtn();

 protected:
  virtual void DrawAgain() = 0;

  /// Hides every button, and takes the price of that kind.
  void BeginDraw(ChestTyep kind);
  /// Bags or chests in stock are offered in place of diamonds.
  void ShowResultButtons(bool offersRepeat);
  void CloseForVideo(const Saved<int>& videosLeft, ADType placement);
  static void CountForMerge(int cards);

  ChestTyep curType = ChestTyep::Chest1;
  Ref<Node> buyBtn, itemBtn;

 private:
  void RepeatDraw();

  Ref<Node> videoBtn, closeBtn;
  Ref<Text> priceText, itemNumText;
  Ref<Image> boxImg;
};

}  // namespace game
