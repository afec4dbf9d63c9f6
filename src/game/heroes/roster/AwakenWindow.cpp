/*
 * Shows what an awakening or a new follower stage has brought. The saved stage is taken as the one
 * just reached, so callers must store it before InitWindow, and the old side is worked out as that
 * stage minus one. Heroes take their text from their skills, followers from their stage row.
 */
#include "game/heroes/roster/AwakenWindow.h"

#include "game/heroes/followers/Soldier.h"
#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/GrowthSide.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/skills/HeroSkills.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"

namespace game {
namespace {

std::string UnlockNote(int stage, int unlockStage) {
  if (stage >= unlockStage) return "<color=#99FF13>（已解锁）</color>";
  return "<color=#E70000>（" + GameEntry::GetNameStage(unlockStage) + "解锁）</color>";
}

}  // namespace

REGISTER_WINDOW(AwakenWindow);

void AwakenWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(before, after, skillInfoTitle, skillInfoText);
}

void AwakenWindow::InitWindow(CharacterProfession profession) {
  if (Soldier::Instance) Soldier::Instance->UpBox();
  IsHero(profession) ? InitHero(profession) : InitSolider(profession);
}

void AwakenWindow::InitHero(CharacterProfession hero) {
  const int stage = saved::HeroStage(hero).Get();
  before->ShowHero(hero);
  after->ShowHero(hero);
  before->stars->ShowStage(Roster::QualityOf(hero), stage - 1);
  after->stars->ShowStage(Roster::QualityOf(hero), stage);

  skillInfoTitle->SetText("觉醒加成");
  // Stays on show when no skill of the hero unlocks at exactly this stage.
  skillInfoText->SetText("攻击伤害提升20%");
  for (const auto& skill : HeroSkills::Of(hero)) {
    if (skill.Int(HeroSkillType::UnlockStage) != stage) continue;
    skillInfoTitle->SetText(skill[HeroSkillType::Name]);
    skillInfoText->SetText(HeroSkills::Describe(skill));
  }
}

void AwakenWindow::InitSolider(CharacterProfession follower) {
  const int stage = saved::FollowerStage(follower).Get(), level = UserData::GetSoldierLevel(follower);
  const auto oldRow = SoldierMgr::FindStageRow(follower, stage - 1);
  auto row = SoldierMgr::FindStageRow(follower, stage);
  // Without a row for the new stage the previous one supplies the power and the skill text; with
  // neither there is nothing to show.
  if (!row) row = oldRow;
  if (!row) Fail(Str(follower, " has no stage ", stage));
  before->ShowFollower(follower, stage - 1, stage);
  after->ShowFollower(follower, stage, stage);
  // oldRow may be empty here, and FollowerPower then adds no stage bonus.
  before->ShowPower(FollowerPower(follower, level, oldRow));
  after->ShowPower(FollowerPower(follower, level, row));

  const std::string skill = SoldierMgr::GetSkillText(follower, row->Int(ConfigStageType::Stage), 1);
  // The note is joined on before the split, so it ends up in the text behind the full-width colon
  // and not in the title.
  const auto text = Split(skill + UnlockNote(stage, row->Int(ConfigStageType::UnLockSkillStage)), "：");
  skillInfoTitle->SetText(text[0]);
  skillInfoText->SetText(text[1]);
}

}  // namespace game
