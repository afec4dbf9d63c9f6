#pragma once

#include "game/shell/windows/UIWindowBase.h"
#include "game/shop/pass/PassSeason.h"

namespace engine {
class ClipPlayer;
class ScrollView;
}  // namespace engine

namespace game {

class PassWindow;
class RewardItem;
class RewardRow;

/// One level of a pass, with its free and its paid reward.
class PassRow : public Component {
 public:
  void Bind(Binder& bind) override;

  void InitItem(int level, const Ref<PassWindow>& parent);
  bool getCanReward() const { return m_canReward; }
  int getIndex() const { return m_level; }
  /// Marks the row as the next one to claim.
  void activeEffect();
  void playLockAnimation();

  void onClickFreeRewardBtn();
  void onClickUpRewardBtn();
  void onClickFreeBtn();
  void onClickUpBtn();

 private:
  void ShowState();
  void Claim(const PassTrack& track);

  Ref<Text> levelText;
  Ref<Node> rewardBtn, rewardUpBtn, rewardTip, rewardUpTip, rewardUpUnlockTip, lockAni, levelBg, balckimg, balckimg1;
  Ref<RewardItem> rewardItem1, rewardItem2;
  Ref<Image> zhuhoulingBg;
  /// Reached, and not yet.
  List<Sprite> zhuhoulingSprites;
  Prefab effectObj;
  Ref<Node> m_effect;
  Ref<PassWindow> m_parent;
  int m_level = 1;
  bool m_canReward = false;
};

/// The cell after a pass's last level, which pays for the points beyond it.
class PassThesaurus : public Component {
 public:
  void Bind(Binder& bind) override;
  void InitItem();
  void onClickGetThesaurus();

 protected:
  /// How many can be taken now.
  virtual int PendingCount() const = 0;
  /// Books them as taken, and pays them.
  virtual void Take(int count) = 0;

 private:
  Ref<Text> numText;
  Ref<ClipPlayer> animators;
};

/// The reward track of a pass; its layout is the widget `PassPage`.
class PassWindow : public UIWindowBase {
 public:
  static constexpr int kLevelPrice = 30;

  void Bind(Binder& bind) override;
  void OnOpen() override;

  void RefreshProgress();
  /// Lights the first row with something to claim, and may scroll to it.
  void refreshItem(bool needMovePos);
  const PassSeason& Season();
  /// A row has nothing more to claim.
  virtual void OnRowEmptied() { refreshItem(false); }

  virtual void onClickBuyBtn() = 0;
  void onClickAddLevelBtn();

 protected:
  virtual PassSeason MakeSeason() const = 0;
  /// Takes `kLevelPrice`, which the player has, adds the points and redraws.
  virtual void BuyLevel() = 0;

 private:
  void ShowLevel();
  void FillRows();
  void InitRows();
  void playItemLockAni();
  void ScrollToLevel(int level);

  std::optional<PassSeason> season;
  Prefab itemObj;
  Ref<Node> itemParent, lineObj, addLevelBtn;
  Ref<PassThesaurus> thesaurusReward;
  Ref<Text> levelText, levelProgressText, chapterText, titleText, timeText;
  Ref<Image> levelProgressImg;
  Ref<ScrollView> scrollrect;
  List<Ref<PassRow>> itemList;
  Tween scrolling;
};

/// What a pass gives and how long it lasts, beside the button that buys it; its layout is the widget `PassOffer`.
class PassOffer final : public Component {
 public:
  void Bind(Binder& bind) override;
  void Show(const PassSeason& season, const std::string& timeLeft);
  void ShowBought(bool isBought);

 private:
  Ref<Text> timeText;
  Ref<RewardRow> rewardParent;
  Ref<Node> buyBtn, endBtn;
};

}  // namespace game
