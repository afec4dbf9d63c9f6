/*
 * Leads a new player through the first battle, or through the skill lesson when the manager's flag
 * says so. The script is a chain of steps counted by `guidIndex`: taps, moves, recruits and fallen
 * teams call Advance, which swaps the panels and lets SetStage place what the new step needs. The
 * lesson uses the same counter but runs on its own timed handlers. The time of the last panel is
 * kept, so that a hasty tap doesn't skip it.
 */
#include "game/modes/tutorial/TutoriaView.h"

#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameView.h"
#include "game/battle/teams/TeamManager.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/modes/tutorial/TutorialManager.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/services/analytics/SensorsManager.h"

namespace game {
namespace {

/// The steps of the first-run script, as `guidIndex` counts them.
enum Step {
  // Counting starts at 1, so a step's panel is at `guidIndex - 1`. A step added or moved here
  // needs the same change in the panels.
  kStart = 1,
  kMove,
  kRecruitOne,
  kRecruitTwo,
  kEnemySighted,
  kFirstFight,
  kSpoilsTip,
  kFlagTip,
  kPowerTip,
  kRecruitFive,
  kSecondFight,
  kArenaTip,
  kFreePlay,
};

/// And those of the skill lesson, after `kStart`.
enum LessonStep { kUseSkill = 2, kWatchSkill, kSkillTip, kLessonOver };

struct Milestone {
  int id;
  const char* name;
};
// Steps without an entry, `kRecruitOne` and `kFlagTip`, show their panel without reporting a
// milestone.
const std::map<int, Milestone> kMilestones = {
    {kStart, {1, "点击屏幕开始"}},
    {kMove, {2, "拖动屏幕移动"}},
    {kRecruitTwo, {3, "招募2组中立士兵"}},
    {kEnemySighted, {4, "发现并攻击敌军"}},
    {kFirstFight, {5, "攻击结束-点击屏幕继续"}},
    {kSpoilsTip, {6, "提示：小兵归属"}},
    {kPowerTip, {7, "提示：战力说明"}},
    {kRecruitFive, {8, "招募5个士兵"}},
    {kSecondFight, {9, "再次攻击敌军"}},
    {kArenaTip, {10, "提示：毒圈说明"}},
    {kFreePlay, {11, "击败所有敌军"}},
};

// Counted from the start of the step, as Advance sets the count back to 0.
const std::map<int, int> kRecruitsWanted = {{kRecruitOne, 1}, {kRecruitTwo, 2}, {kRecruitFive, 5}};

struct Pointing {
  int anchor;
  Vec2 offset;
};
// Each entry names a place in `starPos` and an offset on the canvas from it.
const std::map<int, Pointing> kArrows = {{kRecruitOne, {1, {0, 180}}},
                                         {kRecruitTwo, {2, {0, 180}}},
                                         {kEnemySighted, {4, {0, -165}}},
                                         {kRecruitFive, {17, {30, 200}}}};
const Vec2 kEdgeMargin{35, 15};

constexpr float kTapPause = 0.5F, kFirstMove = 2;
constexpr int kArenaAnchor = 10;
constexpr float kArenaTipDelay = 1, kArenaView = 50, kArenaSmoothness = 0.01F, kPlayView = 18;
constexpr float kSkillOfferDelay = 2, kSkillTipDelay = 3;

void LogStep(int step) { DataPlayer::Instance().Event("guide", "step", Str(step)); }

/// Teams that were holding still would otherwise stand there for good.
void ReleaseComputerTeams() {
  GameData::Instance().isGameGuid = false;
  for (const Ref<TeamManager>& team : GameData::Instance().allTeam) {
    // The player's own team is passed over, and so are teams in another state.
    if (!team->IsPlayer() && team->teamState == EnemyState::PlayerStop) team->ChangeState(EnemyState::Patrol);
  }
}

}  // namespace

REGISTER_COMPONENT(TutoriaView);

void TutoriaView::Bind(Binder& bind) {
  BIND_FIELDS(panels, arrow, gameGduiSkill1, gameGduiSkill2, songshouzhandou);
  BIND_HANDLERS(OnClickGuid, OnClickSkillTip);
}

void TutoriaView::OnCreated() {
  Instance = this;
  startTime = Time::Now();
}

void TutoriaView::OnFirstRun() {
  isGuidSkillEnd = TutorialManager::Instance->isGuidSkillEnd;
  GameData::Instance().isGameGuid = true;
  if (isGuidSkillEnd) {
    // The script's panels are not used here; the lesson begins two seconds later.
    After(kSkillOfferDelay, [this] { OfferSkill(); });
    return;
  }
  ShowPanel();
  LogStep(guidIndex);
}

void TutoriaView::OnFrame() {
  const Ref<TeamManager> player = TutorialManager::Instance->playerTeam;
  if (!player) return;
  // Measured from where the player stood when this step began, so earlier movement doesn't count.
  if (guidIndex == kMove && Distance(player->Position(), heroStartPos) > kFirstMove) Advance();
  PlaceArrow();
  PromptToRelease();
}

void TutoriaView::Advance() {
  // Uses the old index, so it must come before the count goes up.
  panels[guidIndex - 1]->SetActive(false);
  recruitCount = 0;
  LogStep(++guidIndex);
  // The arena's panel waits for ShowArena, which opens it once the camera has been moved.
  if (guidIndex != kArenaTip) ShowPanel();
  // Last, because it may call Advance again; by then the new step's panel is open and can be
  // closed in the normal way.
  SetStage();
}

void TutoriaView::ShowPanel() {
  panels[guidIndex - 1]->SetActive(true);
  // Starts the half second during which most panels ignore taps.
  startTime = Time::Now();
  if (!kMilestones.contains(guidIndex)) return;
  const auto& [id, name] = kMilestones.at(guidIndex);
  SensorsManager::Instance().Guide(id, name);
}

void TutoriaView::SetStage() {
  TutorialManager& manager = *TutorialManager::Instance;
  switch (guidIndex) {
    case kMove: heroStartPos = manager.playerTeam->Position(); return;
    case kRecruitOne: return manager.InitCharacter1();
    case kRecruitTwo: return manager.InitCharacter2();
    case kEnemySighted: return manager.InitScriptedTeam(2);
    // RemoveTeam does nothing during `kEnemySighted`, so a win in that step would leave the script
    // waiting. One team left means that it has happened, and the step is passed at once.
    case kFirstFight:
      // The fight may have been won under the last panel already.
      if (GameData::Instance().allTeam.Count() == 1) Advance();
      return;
    case kRecruitFive: return manager.InitCharacter3();
    case kSecondFight: return manager.InitScriptedTeam(3);
    case kArenaTip: After(kArenaTipDelay, [this] { ShowArena(); }); return;
    case kFreePlay:
      CameraMovement::instance->camera->viewSize = kPlayView;
      // Comes before the last two scripted teams are placed, so the release applies to the teams
      // already on the field.
      ReleaseComputerTeams();
      manager.InitScriptedTeam(4);
      return manager.InitScriptedTeam(5);
    default: return;
  }
}

void TutoriaView::ShowArena() {
  CameraMovement& rig = *CameraMovement::instance;
  rig.camTarget = TutorialManager::Instance->starPos[kArenaAnchor];
  rig.camera->viewSize = kArenaView;
  rig.smoothness = kArenaSmoothness;
  ShowPanel();
}

void TutoriaView::PlaceArrow() {
  arrow->SetActive(kArrows.contains(guidIndex));
  // Steps without an arrow stop here, as the lookup below would throw for them.
  if (!arrow->IsActive()) return;
  const auto& [anchor, offset] = kArrows.at(guidIndex);
  const GameView& view = *GameView::Instance;
  const Vec2 wanted = view.GetCanvasPos(TutorialManager::Instance->starPos[anchor]->Position()) + offset;
  const Vec2 reach = view.rectCanvas->Size() / 2.0F - kEdgeMargin;
  // Keeps the arrow on the canvas, whose origin is its middle. On a canvas of 1080 by 1920 the
  // reach is (505, 945), so a wanted x of 700 becomes 505.
  arrow->SetAnchoredPosition(glm::clamp(wanted, -reach, reach));
  // An arrow placed below its target, as in `kEnemySighted`, is turned upside down.
  arrow->SetLocalScale({1, offset.y < 0 ? -1 : 1, 1});
}

void TutoriaView::PromptToRelease() {
  const TeamManager& player = *TutorialManager::Instance->playerTeam;
  songshouzhandou->SetActive(!player.AIWarnTeam.empty() && player.teamState == EnemyState::PlayerMove);
  if (!songshouzhandou->IsActive()) return;
  // The prompt takes the place of the fight panels; nothing here brings them back when it goes.
  for (const int step : {kFirstFight, kSecondFight}) panels[step - 1]->SetActive(false);
}

void TutoriaView::RecruitCharacter() {
  // Recruits in other steps, and during the lesson, are not counted.
  if (isGuidSkillEnd || !kRecruitsWanted.contains(guidIndex)) return;
  if (++recruitCount == kRecruitsWanted.at(guidIndex)) Advance();
}

void TutoriaView::RemoveTeam() {
  // One fallen team is enough to end a fight step; losses in other steps leave the script where it
  // is.
  if (guidIndex == kFirstFight || guidIndex == kSecondFight) Advance();
}

// True until the last step, so a field with no enemies on it need not mean that the battle is
// over.
bool TutoriaView::HasTeamsToCome() const { return !isGuidSkillEnd && guidIndex < kFreePlay; }

bool TutoriaView::IsTapDue() const { return Time::Now() - startTime >= kTapPause; }

void TutoriaView::OnClickGuid() {
  // The flag and power tips close on the first tap, while the others wait until the pause has
  // passed.
  if (guidIndex == kFlagTip || guidIndex == kPowerTip || IsTapDue()) Advance();
}

void TutoriaView::OfferSkill() {
  const TutorialManager& manager = *TutorialManager::Instance;
  guidIndex = kUseSkill;
  gameGduiSkill1->target = manager.skillBtn->GetNode().Parent();
  gameGduiSkill1->SetActive(true);
  manager.skillArrow->SetActive(true);
  manager.skillBtn->ShowMask();
}

void TutoriaView::OnClickSkill() {
  // Presses outside the lesson are ignored, and so are repeated ones, because the step changes at
  // once.
  if (!isGuidSkillEnd || guidIndex != kUseSkill) return;
  guidIndex = kWatchSkill;
  gameGduiSkill1->SetActive(false);
  TutorialManager::Instance->skillArrow->SetActive(false);
  TutorialManager::Instance->skillBtn->HideMask();
  After(kSkillTipDelay, [this] {
    guidIndex = kSkillTip;
    // Set again as the tip opens, since the lesson doesn't go through ShowPanel; the tap pause
    // then counts from the tip itself.
    startTime = Time::Now();
    TutorialManager::Instance->skillArrow->SetActive(true);
    gameGduiSkill2->SetActive(true);
  });
}

void TutoriaView::OnClickSkillTip() {
  if (!IsTapDue()) return;
  guidIndex = kLessonOver;
  TutorialManager::Instance->skillArrow->SetActive(false);
  gameGduiSkill2->SetActive(false);
  // The lesson ends here, so teams that were holding still start to patrol.
  ReleaseComputerTeams();
}

}  // namespace game
