#pragma once

#include "game/battle/match/MatchSteps.h"

namespace game {

/// Runs a crowd battle or a melee: builds the teams, scatters free units, shrinks the arena and ends the match.
class GameManager final : public Component {
 public:
  static inline Ref<GameManager> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppFocus(bool focused) override;
  void OnDestroyed() override;

  /// A free unit near that point.
  void CreateCharacter(Vec3 position);
  /// Gives a hero of level 50 a vice general, and one of level 150 two.
  void SetTeamViceGeneral(int heroID, int heroLevel, TeamManager& team, Vec3 position);
  /// The player's placing by power, 0 being first. Ties rank against the player.
  static int GetRank();
  /// Makes the walkable ground anew a moment later, once moved obstacles have settled.
  void BuildNavmesh();
  float MatchTime() const { return runTime; }

 private:
  /// The computer teams of one match.
  struct LineUp {
    List<int> heroIds, heroLevels, titleWeights;
    std::string soldierLevels;
  };

  void InitTeams();
  void ReadLevel();
  LineUp DrawLineUp() const;
  Ref<TeamManager> InitPlayerTeam(Vec3 start, const LineUp& lineUp);
  Ref<TeamManager> InitComputerTeam(int index, Vec3 start, const LineUp& lineUp);
  void SetUpTeam(TeamManager& team, int index, const LineUp& lineUp) const;
  int RandomViceGeneral(const List<int>& taken) const;

  void InitFog();
  void FogUpdate();
  void PlaceWalls();
  bool HasStepsLeft() const { return isScaleBox && scaleBoxIndex < scaleSize.Count(); }
  void CharacterUpdate();
  Routine CreateBatch(int count);
  Vec3 DrawUnitPoint();
  CharacterProfession DrawProfession() const;
  void ViewUpdate();
  void ShowTimeLeft(float left);
  void TimeOut();

  Routine CheckNetwork();
  Routine PlayGrey();
  void PlayEnding();
  void ShowWin();
  void ShowLoss();
  void ShowPlacing(const std::string& result, int placing);
  int LevelId() const { return (level - 1) % 10; }
  int SecondsPlayed() const { return ToInt(Time::Now() - startTime); }

  Prefab playerControllerObj, teamControllerObj;
  Ref<Node> poisonBoxX1, poisonBoxX2, poisonBoxY1, poisonBoxY2;

  int level = 0;
  bool isInit = false;
  /// The scene's start in engine time, and the match time.
  float startTime = 0, runTime = 0;
  float gameTime = 0;
  DesignResolution resolution;

  bool isScaleBox = true;
  List<std::string> scaleSize;
  int scaleBoxIndex = 0;
  float sceleTime = 0, nextSceleBoxTime = 0, scaleSpeed = 0;
  float nextShowTip = 25;

  /// The professions of free units, and their weights.
  List<CharacterProfession> characterList;
  List<int> soldierProportion;
  int startSoldierNum = 0, randomSoldierMinNum = 0, randomSoldierMaxNum = 0;
  float soldierInterval = 0, createCharacterTime = 0;
  /// Until the first free unit has been put beside it.
  std::optional<Vec3> playerInitPos;

  EndZoom zoom;
  bool isOpen = false;
};

}  // namespace game
