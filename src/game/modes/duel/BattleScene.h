#pragma once

#include "game/modes/duel/BattleTeam.h"

namespace game {

class BattleObj;
class CameraMovement;

/// Runs a duel: the intro, the fight of the two line-ups, and the result.
class BattleScene final : public Component {
 public:
  static inline Ref<BattleScene> Instance;

  void Bind(Binder& bind) override;
  void OnFirstRun() override;
  void OnFrame() override;

  /// The living units of the player, or of the opponent.
  List<Ref<BattleObj>>& Side(bool isOwn) { return isOwn ? myTeamHero : battleTeamHero; }

  void OnClickPause() { SetPaused(true); }
  void OnClickContinue() { SetPaused(false); }
  /// The ticket stays spent, but no loss is recorded.
  void OnClickExitGame();

  Ref<Node> mainCamera;

 private:
  void PlaceMyRow();
  void PlaceRow(bool isOwn, const List<int>& heroes, const List<int>& levels);
  void InitFc();
  Routine PlayBattle();
  void StepUnits();
  /// "胜利" while the player's side stands, "惜败" once it has fallen.
  void CallOutResult();
  void Settle();
  void SetPaused(bool isPaused);

  Ref<CameraMovement> cameraMovement;
  Prefab battleObj;
  Ref<Node> myTeamParent, battleTeamParent, pauseObj, canvas;
  /// Called out over the field as the last blow falls.
  Ref<Node> winObj, loseObj;
  Ref<Text> myTeamNameText, battleTeamNameText, myTeamFCText, battleTeamFCText;
  List<Ref<Node>> skills;
  List<Ref<BattleObj>> myTeamHero, battleTeamHero;
  BattleTeam battleTeam;
  List<int> myHero;
  float myFightinf = 0, enemyfighting = 0;
  /// The fight is over and the result waits its second.
  bool isEnding = false;
};

}  // namespace game
