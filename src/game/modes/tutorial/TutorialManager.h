#pragma once

#include "game/battle/match/MatchSteps.h"

namespace game {

class GuidMask;
class SkillBtn;

/// Runs the tutorial match, on foot. It has two flavours: the first-run script, whose cast `TutoriaView` calls on step
/// by step, and the skill lesson, which is a whole small match.
class TutorialManager final : public Component {
 public:
  static inline Ref<TutorialManager> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppFocus(bool focused) override;
  void OnDestroyed() override { resolution.Release(); }

  // The script's free units: one, then two, then five.
  void InitCharacter1();
  void InitCharacter2();
  void InitCharacter3();
  /// The script's computer team 2 to 5, with two free units for it to recruit.
  void InitScriptedTeam(int teamIndex);

  /// The flavour: true for the skill lesson.
  bool isGuidSkillEnd = false;
  /// Empty in the skill lesson.
  Ref<TeamManager> playerTeam;
  /// The script's anchors.
  List<Ref<Node>> starPos;
  Ref<GuidMask> skillBtn;
  Ref<Node> skillArrow;

 private:
  void InitFog();
  void InitTeam();
  void InitLessonTeams();
  Ref<TeamManager> CreateTeam(int teamIndex, const std::string& name, Vec3 position, int heroLevel = 1);
  void CreateCharacters(CharacterProfession profession, int firstAnchor, int count);
  void CharacterUpdate();
  void PreLoadData();
  void ShowResult();

  Prefab playerControllerObj, teamControllerObj;
  /// Its children are the start points of the skill lesson's teams.
  Ref<Node> gameTeamPos;
  Ref<SkillBtn> lessonSkill;
  DesignResolution resolution;
  EndZoom zoom;
  float createCharacterTime = 0, startTime = 0;
  int loadIndex = 0;
  bool isInit = false, isOpen = false;
};

}  // namespace game
