#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class RewardItem;

/// One day of the week that the sign-in window shows.
class SigninObj final : public Component {
 public:
  void Bind(Binder& bind) override;
  /// `index` is the place in the week, from 1.
  void InitSigninObj(int index);

 private:
  void ShowRewards(int day);

  Ref<Image> bgImage;
  Ref<Text> titleText, getText;
  List<Ref<RewardItem>> rewardItem;
  Ref<Node> hasGet, rewardFX;
  /// Plain and highlighted.
  List<Sprite> bgImg;
};

/// The daily sign-in: four weeks of rewards, of which the last repeats.
class SigninWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickReward();
  /// The reward, doubled, comes when the video has been watched.
  void OnClickVideoBtn();
  void OnClickCopyQQ();

 private:
  Prefab signinObj;
  Ref<Node> signinObjParent, rewardBtn, videoRewardBtn;
  Ref<SigninObj> day7Obj;
  Ref<Text> qqText, signedText;
};

}  // namespace game
