#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// One face-down card of the follower pick.
class BuySoldierCard final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;

  void OnClickOpenCard() { StartRoutine(Turn()); }
  void SetPressable(bool isPressable);
  void GreyOut();

 private:
  Routine Turn();
  void ShowFace();

  Ref<Node> gameInfo, gameGrey;
  Ref<Image> bgImg;
  /// The back and the front.
  List<Sprite> bgSprite;
};

/// Lets the player turn one of five cards, and choose again once. It grants nothing.
class BuySoldierWindow final : public UIWindowBase {
 public:
  static inline Ref<BuySoldierWindow> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnOpen() override;

  void OpenEnd(const Ref<BuySoldierCard>& turned);
  void OnClickVideo() { VideoCallback(); }
  void VideoCallback();
  void OnClickReward() { OnClickClose(); }

 private:
  void AskForCard(const std::string& title);

  Prefab buySoldierCardObj;
  Ref<Node> soldierCardParent, videoBtn, rewardBtn;
  Ref<Text> titleText;
  List<Ref<BuySoldierCard>> card;
  /// The first one turned.
  Ref<BuySoldierCard> oldCard;
};

}  // namespace game
