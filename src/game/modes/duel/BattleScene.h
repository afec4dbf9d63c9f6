#pragma once

#include "game/modes/duel/BattleTeam.h"

namespace game {

class BattleObj;
class CameraMovement;
class DuelFraming;

/// Runs a duel: the intro, the fight of the two line-ups, and the result.
class BattleScene final : public Component {
 public:
  static inline Ref<BattleScene> Instance;

  void Bind(Binder& bind) override;
  void OnFirstRun() override;
  void OnFrame() override;

  /// The living units of the player, or of the opponent.
  List<Ref<BattleObj>>& Side(bool isOwn) { return isOwn ? myTeamHero : battleTeamHero; }
  /// A line-up of more than three heroes crowds the field, and then every hero of the duel is drawn smaller.
  bool IsCrowded() const;
  /// Where the labels' orders of drawing begin, above those of the numbers.
  static constexpr int kFirstLabelOrder = 20;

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
  void StackLabels();
  /// "胜利" while the player's side stands, "惜败" once it has fallen; first shown once the framing has cleared its
  /// room.
  void CallOutResult();
  void Settle();
  void SetPaused(bool isPaused);

  Ref<CameraMovement> cameraMovement;
  Ref<DuelFraming> framing;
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
