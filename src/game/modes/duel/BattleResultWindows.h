#pragma once

#include "game/shell/windows/UIWindowBase.h"

namespace game {

/// What the two result windows share. A duel's coins are paid at once; cups and diamonds are left for the lobby.
class BattleResultWindow : public UIWindowBase {
 public:
  // The kinds of battle.
  static constexpr int kDuel = 1, kActivity = 2, kMelee = 3;

  void Bind(Binder& bind) override;
  void OnOpen() override;

  /// Leaves for that page of the lobby.
  void OnClickOk(int page);
  void OnClickVideoBtn();

 protected:
  explicit BattleResultWindow(int gems) : meleeGems(gems) {}
  void PayDuel(float coins, int cups);
  void PayMelee() const;

 private:
  int meleeGems;
  Ref<Text> coinNumText, cupNumText;
};

/// The win of a duel or a melee.
class BattleWinWindow final : public BattleResultWindow {
 public:
  BattleWinWindow();
  void Bind(Binder& bind) override;
  void InitType(int type);

 private:
  Ref<Node> arenaWin, meleeWin;
};

/// The loss of a duel, an activity battle or a melee.
class BattleLoseWindow final : public BattleResultWindow {
 public:
  BattleLoseWindow();
  void Bind(Binder& bind) override;
  void InitType(int type);

 private:
  Ref<Node> arenaLose, activityLose, meleeLose;
};

}  // namespace game
