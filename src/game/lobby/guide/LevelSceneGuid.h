#pragma once

#include "game/Game.h"

namespace game {

class EventPermeate;
class GuidMask;

/// Walks a new player through the lobby, one lit control at a time; see docs/guides.md.
class LevelSceneGuid final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFrame() override;

  // The entries. One whose level has been passed marks itself as done.
  void GameGuidFighting2();
  void GameGuideClickSlodierBtn();
  void GameGuidDefence();
  void GameGuidHeroBtn();
  void GameGuidChest();
  void GameGuidDangrading();

  /// A control that a step may wait for has been pressed.
  void GuideOnClickBtn();
  void CloseGuidSoldiersUp();
  void GameGuidSkillUp();
  void CloseGuidChest();
  void CloseGuidDangrading();
  /// The first fight's guide ends with its scene, and is marked as done by the match's result.
  void CloseGuidFighting() {}

  /// Goes on to the next step of the numbered guide, which counts its steps across visits.
  void NextGuid();
  // Remarks for a guide that is showing already.
  void GameGuidSkill();
  void GameGuidShop();
  void GameGuidMain();
  static void GameGuidTipEquip();
  static void GameGuidSelectHero() { GameGuidTipEquip(); }

  static inline Ref<LevelSceneGuid> Instance;

 private:
  enum class GuideType {
    None,
    GuideSoldierBtn,
    GuideSoldierUp1,
    GuideSoldierUp2,
    GuideBackMainView,
    GuideDangrading,
    GuideFight1,
    GuideFight2,
    GuideDefence,
    GuideHeroBtn,
    GuideHeroSkill,
  };

  void GameGuidFighting1();
  void GameGuidSoldiersUp1();
  void GameGuidSoldiersUp2();
  void GameGuideClickMainBtn();
  void GameGuidHeroSkill();
  Routine GuideDefenceInView();

  void BeginStep(GuideType type);
  void Highlight(const Ref<GuidMask>& light);
  void HideHighlight();
  void HighlightFollowerRow(int index);
  void Say(const std::string& text, float y);
  void SayAndReport(int id, const std::string& text, float y);
  void PointAt(Vec2 offset, float degrees, float delay = 0);
  void PlaceArrow();
  void KeepSpeechClear();
  Rect SpeechOnScreen(float y) const;
  void PlaceNumberedArrow();
  void DropIfTrapped();
  void HideMask();

  Ref<Node> gameMask, dialogueObj, arrow, arrow2;
  Ref<EventPermeate> eventPermeate;
  Ref<Text> dialogueText;
  Ref<Node> shop_free_btn, shop_btn_mask, hero_skill_btn, guidTarget_Defence;
  Ref<GuidMask> guidTarget_Hero, guidTarget_Main, guidTarget_Rank, guidTarget_Fighting, guidTarget_Slodier;
  Ref<GuidMask> guidTarget_shop, guidTarget_Skill;

  GuideType m_guideType = GuideType::None;
  /// Set once the numbered guide has run in this visit.
  std::optional<int> numberedStep;
  Ref<GuidMask> lit;
  /// The follower row of a lit level-up button.
  Ref<Node> targetRow;
  Vec2 arrowOffset{0};
  bool arrowIsBelow = false;
  /// Where the step wants the advisor, before he steps off the lit control.
  float speechY = 0;
  RoutineHandle arrowDelay;
  float screenScale = 1;
  float secondsOutOfReach = 0;
};

}  // namespace game
