#pragma once

#include "game/Game.h"

namespace game {

class EventPermeate;

/// The script of the tutorial match: thirteen steps for a first run, or the five of the skill lesson. It shows one
/// panel at a time, and has `TutorialManager` bring on each step's cast.
class TutoriaView final : public Component {
 public:
  static inline Ref<TutoriaView> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFirstRun() override;
  void OnFrame() override;

  // What the battle tells it.
  /// A unit has joined a team, whichever.
  void RecruitCharacter();
  /// A computer team has been wiped out.
  void RemoveTeam();
  void OnClickSkill();
  /// While this holds, being the last team standing is no victory.
  bool HasTeamsToCome() const;

  /// The current step, from 1.
  int guidIndex = 1;

 private:
  void Advance();
  void SetStage();
  void ShowPanel();
  void ShowArena();
  void PlaceArrow();
  void PromptToRelease();
  bool IsTapDue() const;
  void OnClickGuid();
  void OfferSkill();
  void OnClickSkillTip();

  /// By step, from step 1.
  List<Ref<Node>> panels;
  Ref<Node> arrow;
  Ref<EventPermeate> gameGduiSkill1;
  Ref<Node> gameGduiSkill2;
  /// The prompt to let go of the stick and fight.
  Ref<Node> songshouzhandou;

  bool isGuidSkillEnd = false;
  Vec3 heroStartPos{0};
  /// When the current panel appeared.
  float startTime = 0;
  /// The units that have joined a team in this step.
  int recruitCount = 0;
};

}  // namespace game
