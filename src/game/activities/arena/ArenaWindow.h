#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

class ArenaItem;
class RewardItem;

/// The arena's main screen: the season, the board, and the tickets that lead into a duel.
class ArenaWindow final : public UIWindowBase {
 public:
  static inline Ref<ArenaWindow> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnOpen() override;
  void OnFrame() override;
  void OnDisabled() override { CreditFlyingCups(); }
  void OnAppQuit() override { CreditFlyingCups(); }

  void RefreshMyItem();
  /// The tickets.
  void RefreshNum();
  void RefreshProgress();
  /// Flies a duel's cups to the counter, and stores them as they land.
  void AddCup(int gold);

  void OnClickFreeBtn();
  /// Buys a ticket.
  void OnClickBattle();
  void OnClickAddBtn();
  void OnClickArenaShop();
  void OnClickArenaReward();
  void OnClickArenaTips();

 private:
  void RefreshTime();
  void FillBoard();
  void LandCups(int cups);
  void CreditFlyingCups();

  Ref<Text> titleText, timeText, levelText, levelProgressText, btnText, gemNum, leftCount;
  Ref<Image> levelProgressImg;
  Ref<Node> parent, emptyNote, goldTrs, fxParent, addBtn, freeBtn, gemBtn;
  Prefab item;
  Ref<ArenaItem> myItem;
  Ref<RewardItem> rewardItem;
  float diffTime = 0;
  int flyingCups = 0;
};

}  // namespace game
