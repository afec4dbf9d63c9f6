#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// What the plain win and fail windows share: the gold, a change of stars and the bar of the level.
class OutcomeWindow : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnClickOkBtn() { Leave(addGold); }
  virtual void OnClickVideoBtn() = 0;
  void VideoCallBack();

 protected:
  void Present(const std::string& sound, double gold, int score);
  virtual std::string ScoreText(int score) const { return Str("+", score); }

  Ref<Node> playBtn, videoBtn;

 private:
  Routine RunLevel(int score);
  void ShowLevel();
  void Leave(double gold);

  Ref<Node> bgObj;
  Ref<Text> coin, scoreTxt, levelTxt;
  Ref<Image> levelImg, levelProgress;
  double addGold = 0;
};

/// The plain result of a won match.
class WinWindow final : public OutcomeWindow {
 public:
  void OnOpen() override;
  void OnClickVideoBtn() override;

  static inline Ref<WinWindow> Instance;
};

/// The plain result of a lost match.
class FailWindow final : public OutcomeWindow {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickVideoBtn() override;
  void OnClickAddSoldier();

  static inline Ref<FailWindow> Instance;

 private:
  std::string ScoreText(int score) const override { return Str(score < 1 ? "" : "+", score); }

  Ref<Text> randkText;
};

}  // namespace game
