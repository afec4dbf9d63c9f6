#pragma once

#include "game/modes/defence/DefenceRun.h"
#include "game/shell/windows/UIManager.h"

namespace game {

class RewardRow;

template <class Window>
void CloseIfOpen() {
  for (const Ref<UIWindowBase>& window : UIManager::OpenWindows()) {
    if (window.As<Window>()) UIManager::CloseUIWindow(window);
  }
}

/// Offers the stage's buff for diamonds or for a video.
class DefenceBuffWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitView(const std::string& buffId, const DefenceRun& run);
  /// Goes back to the battle without the buff.
  void OnClickClose() override;

 private:
  void OnClickBuyBtn();
  void OnClickVideoBtn();
  void ActiveBuff();

  Ref<Text> buffType, buffInfo, gemNum;
  Ref<Image> buffIcon, buffbg;
};

/// Offers a wiped team a revive for a video, and ends the run when its countdown runs out.
class DefenceReviveWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnFrame() override;
  /// Gives the run up.
  void OnClickClose() override;

 private:
  void ShowCountdown();
  void OnClickVideoBtn();

  Ref<Text> leftTimeText, attackText;
  Ref<Image> progress;
  Ref<Node> addStone;
  /// The countdown has stopped.
  bool isClick = false;
  float totalTime = 0;
};

/// Sums a defence run up, and pays it as it opens.
class DefenceEndWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void InitView(const DefenceRun& run, bool isWin);
  void OnClickClose() override { OnClickOk(); }

 private:
  void OnClickOk();

  Ref<RewardRow> rewardParent;
  Ref<Text> descText;
};

}  // namespace game
