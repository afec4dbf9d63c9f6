#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class StarDisplay;

/// The player's gold of the match for that place, 0 being first; none outside a battle.
double MatchGold(int place);
/// The tier stars that each place wins or loses at the player's level.
List<int> StarsByPlace();
/// Leaves for the lobby, which pays the result out.
void ReturnWithResult();

/// The result of a training or ranked match. It settles the stars and items, and leaves the gold to the lobby.
class GameEndWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;

  /// `rank` is the finishing place; 0 is first.
  void InitGameEnd(int rank);
  /// Stores a total of stars and offers the ways to multiply the gold. A match's result does not take this step.
  void SaveStar(int total);

  void OnClickOkBtn() { ReturnWithResult(); }
  void OnClickDoubleBtn();
  void OnClickVideoBtn();
  void OnClickPower();
  void VideoCallBack();

  static inline Ref<GameEndWindow> Instance;

 private:
  /// Shows the close button and these controls alone.
  void Offer(const List<Ref<Node>>& controls);
  void OfferTutorialReward();
  void SettleGold(int place);
  void SettleWarSoul();
  void SettleStars(int place);

  Ref<StarDisplay> starDisplay;
  Ref<Text> randkText, goldText, itemNumText, passText, starText;
  Ref<Node> CloseBtn, VideoBtn, PowerBtn, OKBtn, getBtn, doubleBtn, doubleCoinBtn, zhanHunObj, guidMask;
  bool areStarsSettled = false;
  bool isFirstPlace = false;
};

/// Hands over a match's gold in the lobby when its multiplier is high.
class GameEndRewardWindow final : public UIWindowBase {
 public:
  void Bind(Binder& bind) override;
  void OnOpen() override;
  void OnClickGetBtn();

 private:
  Ref<Text> goldText;
};

}  // namespace game
