/*
 * Sets up and drives a small match that runs either as a scripted first run or as a skill lesson.
 * The flavour is read from the records once, while the teams are placed, and decides whether
 * further units come from outside calls or from timed waves. Start-up resets the shared GameData
 * first, and a short delay later isInit opens the waves and the late update. Once isGameOver is
 * set, the late update gives way to the end zoom and then to the result.
 */
#include "game/modes/tutorial/TutorialManager.h"

#include "engine/audio/Audio.h"
#include "engine/render/Fog.h"
#include "game/battle/GameData.h"
#include "game/battle/match/CameraMovement.h"
#include "game/battle/match/GameView.h"
#include "game/battle/skills/SkillBtn.h"
#include "game/battle/skills/SkillSystem.h"
#include "game/battle/teams/TeamManager.h"
#include "game/battle/units/Character.h"
#include "game/lobby/guide/GuidMask.h"
#include "game/lobby/results/GameEndWindow.h"
#include "game/player/records/RecordManager.h"
#include "game/services/analytics/DataPlayer.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/windows/UIManager.h"
#include "game/tables/DataManage.h"
#include "game/tables/FollowerTables.h"

namespace game {
namespace {

using enum CharacterProfession;

constexpr const char* kMatchName = "GameTutorial";
constexpr float kArenaWidth = 100, kStartDelay = 0.1F;
constexpr int kHero = 1, kScriptedHeroLevel = 5, kLessonSkill = 1000;
/// The anchors of teams 2 to 5; the two after each are its free units'.
const List<int> kTeamAnchors = {4, 7, 11, 14};

// In seconds on the wave clock: no wave starts at 150 or later, and one falls due every 5 before
// that.
constexpr float kLastWaveBefore = 150, kWavePause = 5;
constexpr int kFirstWave = 20, kSmallestWave = 4, kLargestWave = 5;

// One unit appears at the end of each frame, so a first wave of 20 is spread over 20 frames
// instead of landing in one.
Routine DelayCreate(int count) {
  for (int attempt = 0; attempt < count; ++attempt) {
    co_await EndOfFrame();
    ScatterFreeUnit(ZuiHan, RandomArenaPoint());
  }
}

}  // namespace

REGISTER_COMPONENT(TutorialManager);

void TutorialManager::Bind(Binder& bind) {
  BIND_FIELDS(playerControllerObj, teamControllerObj, gameTeamPos, starPos, lessonSkill, skillBtn, skillArrow);
}

// InitGameData must come before InitFog and InitTeam, which write the arena size and the teams
// into GameData. isGameOver is cleared because a value left true would send OnLateFrame straight
// to the end zoom.
void TutorialManager::OnFirstRun() {
  startTime = Time::Now();
  Audio::PlayMusic("music");
  Audio::Play("GameStart");
  GameData::Instance().InitGameData();
  resolution.Apply();
  DataManage::Instance().isGameOver = false;
  ApplicationManager::SetQuality();
  SkillSystem::Instance().Reset();
  SkillSystem::Instance().InitSkill();
  InitFog();
  InitTeam();
  DataPlayer::Instance().StartPlayEventWithName(kMatchName);
}

void TutorialManager::OnFrame() {
  // Waves belong to the lesson alone, and they wait for isInit because GameData's startTime is set
  // for this match only then.
  if (isGuidSkillEnd && isInit) CharacterUpdate();
  UpdateTeams();
  PreLoadData();
}

void TutorialManager::OnLateFrame() {
  if (!isInit) return;
  if (!DataManage::Instance().isGameOver) return LateUpdateTeams();
  // The zoom is stepped each frame until it reports that it is done. The exchange then marks the
  // result as open, so the lines below run once.
  if (!zoom.Step() || std::exchange(isOpen, true)) return;
  ShowResult();
  // This is not the key that InitTeam reads, so finishing a match does not by itself change the
  // flavour here.
  RecordManager::SaveRecord("Guid", "isGuidByTutoria_SkillEnd", true);
}

void TutorialManager::OnAppFocus(bool focused) {
  if (focused) resolution.Apply();
}

// The arena never shrinks here.
void TutorialManager::InitFog() {
  GameData& data = GameData::Instance();
  data.startBoxWidth = data.boxWidth = kArenaWidth;
  data.isFinalRound = false;
  GameView::Instance->fogOfWarUnit->SetActive(true);
  GameView::Instance->fogOfWarUnit->clearSize = Vec2(kArenaWidth);
  // The wave clock starts at this moment, 0.1 seconds in. The member startTime, set in OnFirstRun,
  // is a separate clock that measures the play time for analytics.
  After(kStartDelay, [this] {
    GameData::Instance().startTime = Time::Now();
    isInit = true;
  });
}

void TutorialManager::InitTeam() {
  isGuidSkillEnd = RecordManager::GetBoolRecord("Guid", "isGuidByLevelScen_SkillEnd", false);
  lessonSkill->SetActive(isGuidSkillEnd);
  if (isGuidSkillEnd) return InitLessonTeams();
  playerTeam = CreateTeam(1, "PlayerController", starPos[0]->Position(), kScriptedHeroLevel);
}

// The children are numbered from 1 in their order, so the first must be the player's start point
// and the rest become teams 2, 3 and so on.
void TutorialManager::InitLessonTeams() {
  for (int index = 1; const Ref<Node>& anchor : gameTeamPos->Children()) {
    CreateTeam(index, index == 1 ? "PlayerController_lv" : Str(kTeamTag, index, "_lv1"), anchor->Position());
    ++index;
  }
  lessonSkill->InitSkill(kLessonSkill);
  // The front team is the player's only if allTeam was empty before the loop and gameTeamPos has a
  // child.
  OfferHeroSkill(*GameData::Instance().allTeam.front());
}

// Index 1 gets the player's prefab and the camera; any other index gets the computer's prefab. The
// team joins allTeam last, once its hero is set, so code that walks the list finds heroCharacter
// filled in.
Ref<TeamManager> TutorialManager::CreateTeam(int teamIndex, const std::string& name, Vec3 position, int heroLevel) {
  const bool isPlayers = teamIndex == 1;
  const Ref<TeamManager> team = PlaceTeam(isPlayers ? playerControllerObj : teamControllerObj, name, position);
  if (isPlayers) CameraMovement::instance->camTarget = team->GetNode();
  team->InitTeam(teamIndex, kFirstLevels);
  team->heroCharacter = team->InitHero(heroLevel, kHero, position);
  GameData::Instance().allTeam.push_back(team);
  return team;
}

// Uses consecutive anchors: 19 with a count of 3 takes 19, 20 and 21. That is the highest index
// used here, so the whole script needs at least 22 entries in starPos.
void TutorialManager::CreateCharacters(CharacterProfession profession, int firstAnchor, int count) {
  for (int anchor = firstAnchor; anchor < firstAnchor + count; ++anchor) {
    PlaceUnit(starPos[anchor]->Position())->InitCharacter(1, profession, true);
  }
}

void TutorialManager::InitCharacter1() { CreateCharacters(ZuiHan, 1, 1); }

void TutorialManager::InitCharacter2() { CreateCharacters(ZuiHan, 2, 2); }

void TutorialManager::InitCharacter3() {
  CreateCharacters(ZuiHan, 17, 2);
  CreateCharacters(DaMa, 19, 3);
}

// The index must be 2 to 5, as it goes into kTeamAnchors unchecked. Team 4 reads entry 2, which is
// anchor 11, and its free units stand at 12 and 13.
void TutorialManager::InitScriptedTeam(int teamIndex) {
  const int anchor = kTeamAnchors[teamIndex - 2];
  CreateTeam(teamIndex, Str(kTeamTag, teamIndex), starPos[anchor]->Position());
  CreateCharacters(ZuiHan, anchor + 1, 2);
}

// createCharacterTime is when the next wave falls due. At 0 it also marks the first, large wave;
// then it becomes 5, and the next wave starts once the clock passes 5. It grows by a fixed step,
// not from the current time, so after a long frame the overdue waves start one per frame.
void TutorialManager::CharacterUpdate() {
  const float time = Time::Now() - GameData::Instance().startTime;
  if (time >= kLastWaveBefore || time <= createCharacterTime) return;
  StartRoutine(DelayCreate(createCharacterTime == 0 ? kFirstWave : Random::Int(kSmallestWave, kLargestWave + 1)));
  createCharacterTime += kWavePause;
}

// Each of the long tables loads in a frame of its own.
void TutorialManager::PreLoadData() {
  static const List<int (*)()> kLoads = {DataSoldierAttack::RowCount, DataSoldierLevel::RowCount,
                                         DataSoldierLife::RowCount};
  // The first call loads nothing, the next three load entries 0, 1 and 2, and from then on
  // loadIndex is 4 and the method returns at once.
  if (loadIndex > kLoads.Count()) return;
  if (loadIndex > 0) kLoads[loadIndex - 1]();
  ++loadIndex;
}

void TutorialManager::ShowResult() {
  const GameView& view = *GameView::Instance;
  // With neither a win nor a loss on the view, no window opens and no end event is sent.
  if (!view.isGameWin && !view.isLose) return;
  UIManager::OpenOrGet<GameEndWindow>()->InitGameEnd(0);
  DataPlayer::Instance().EndPlayEventWithName(kMatchName, view.isGameWin ? "success" : "fail",
                                              ToInt(Time::Now() - startTime));
  DataPlayer::Instance().Event("guide", "step", "End");
}

}  // namespace game
