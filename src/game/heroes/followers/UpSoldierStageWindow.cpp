/*
 * Fills a before-and-after window for a follower or hero passing a break, with tier, portrait and
 * power on each side. InitWindow reads the saved level once and hands it to the branch for the
 * profession. The branches read that level differently: for a follower it is the new level, for a
 * hero the old one.
 */
#include "game/heroes/followers/UpSoldierStageWindow.h"

#include "engine/audio/Audio.h"
#include "game/activities/tasks/DayTaskManager.h"
#include "game/activities/tasks/NewbieActivityManager.h"
#include "game/heroes/followers/Soldier.h"
#include "game/heroes/roster/GrowthSide.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"
#include "game/services/analytics/SensorsManager.h"

namespace game {
namespace {

constexpr int kLevelsPerTier = 10;

}  // namespace

REGISTER_WINDOW(UpSoldierStageWindow);

void UpSoldierStageWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(before, after, stageNum1, stageNum2);
}

void UpSoldierStageWindow::InitWindow(CharacterProfession profession) {
  Audio::Play("UpCharacter");
  if (Soldier::Instance) Soldier::Instance->UpBox();
  const int level = UserData::GetSoldierLevel(profession);
  // Integer division drops the units, so level 29 shows tier 2 and then tier 3.
  stageNum1->SetText(Str(level / kLevelsPerTier, "阶"));
  stageNum2->SetText(Str(level / kLevelsPerTier + 1, "阶"));
  IsHero(profession) ? InitHero(profession, level) : InitFollower(profession, level);
  // Has to follow the branch above, since GrowthSide::Show turns the stars on for a hero.
  for (const auto& side : {before, after}) side->stars->SetActive(false);
}

void UpSoldierStageWindow::InitFollower(CharacterProfession follower, int level) {
  // A follower that has never been staged up counts as plain here.
  const int grade = saved::FollowerStage(follower).GetOr(0);
  for (const auto& side : {before, after}) side->Show(follower, grade, grade, grade);
  before->ShowPower(UserData::GetSoldierFighting(follower, level - 1));
  after->ShowPower(UserData::GetSoldierFighting(follower, level));
  CountFollowerStep(follower);
}

void UpSoldierStageWindow::InitHero(CharacterProfession hero, int level) {
  for (const auto& side : {before, after}) side->ShowHero(hero);
  before->ShowPower(UserData::GetGeneralFighting(hero, level));
  after->ShowPower(UserData::GetGeneralFighting(hero, level + 1));
  // These three calls match General::ReportLevelUp, so a caller that opens this window for a hero
  // must not report the step again.
  SensorsManager::Instance().GeneralLevelUp(hero);
  DayTaskManager::Instance().AddTaskProgress(DayTaskKey::A3, 1);
  NewbieActivityManager::Instance().AddTaskProgress(NewbieTaskKey::T6, 1);
}

}  // namespace game
