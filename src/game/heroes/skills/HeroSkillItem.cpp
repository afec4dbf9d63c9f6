/*
 * Draws one skill of a hero as locked or unlocked and marks it when its next level can be paid
 * for. InitHeroSkill sets the whole cell from the tables and records, so it also serves as the
 * refresh. A tap shows the description panel for a locked skill or one without levels, and the
 * upgrade window for the others; an event sent when that window closes makes the cell draw itself
 * again.
 */
#include "game/heroes/skills/HeroSkillItem.h"

#include "game/heroes/roster/General.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/skills/HeroSkillInfo.h"
#include "game/heroes/skills/HeroSkills.h"
#include "game/heroes/skills/SkillInfoWindow.h"
#include "game/lobby/guide/LevelSceneGuid.h"
#include "game/player/UserData.h"
#include "game/shell/CommonEvent.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

// Indexed by the stage that unlocks the skill: stage 0 reads "1级", and a stage past the end, such
// as 5, takes the last label.
const List<std::string> kLockLabels{"1级", "1星", "2星", "3星"};

bool HasLevels(const HeroSkills::Row& skill) {
  return skill[HeroSkillType::Index] == "1" || skill[HeroSkillType::Index] == "2";
}

}  // namespace

REGISTER_COMPONENT(HeroSkillItem);

void HeroSkillItem::InitThree(const List<Ref<HeroSkillItem>>& cells, int base, CharacterProfession hero) {
  cells[0]->InitHeroSkill(base + 2, hero);
  cells[1]->InitHeroSkill(base, hero);
  cells[2]->InitHeroSkill(base + 1, hero);
}

void HeroSkillItem::Bind(Binder& bind) {
  BIND_FIELDS(unLcokObj, lockObj, unlockImage, lockImage, unlockBg, lockBg, lockLevelText, levelText, red, up);
  BIND_HANDLERS(OnClickItem);
}

void HeroSkillItem::InitHeroSkill(int id, CharacterProfession hero) {
  skillID = id;
  profressing = hero;
  // ShowLevel only turns a mark on, so both are cleared here; otherwise a mark would survive a
  // refresh after the stones or coins were spent.
  red->SetActive(false);
  up->SetActive(false);
  const auto skill = DataHeroSkill::Row(id);
  const int stage = skill.Int(HeroSkillType::UnlockStage);
  // A skill with unlock stage 0 passes the stage test at stage 0, so the second test is what locks
  // it while the hero is not owned.
  const bool isLocked = saved::HeroStage(hero).Get() < stage || !Roster::IsUnlocked(hero);
  lockObj->SetActive(isLocked);
  unLcokObj->SetActive(!isLocked);
  if (isLocked) {
    lockLevelText->SetText(kLockLabels.HasIndex(stage) ? kLockLabels[stage] : kLockLabels.back());
  } else if (HasLevels(skill)) {
    ShowLevel();
  }
  for (const auto& icon : {unlockImage, lockImage}) icon->SetSprite(HeroSkills::IconOf(skill));
  for (const auto& rim : {unlockBg, lockBg}) rim->SetSprite("GameScene/GameSkillBG" + skill[HeroSkillType::Quality]);
}

void HeroSkillItem::ShowLevel() {
  const auto skill = DataHeroSkill::Row(skillID);
  const int level = HeroSkills::LevelOf(skill);
  levelText->SetText(Str("Lv.", level));
  // The last level counts as its own next, so without this exit a finished skill could be marked
  // as affordable.
  if (level >= HeroSkills::kMaxLevel) return;
  const SkillPrice price(skill);
  if (UserData::GetItemNum(price.stone) < price.stones || UserData::GetCoin() < price.coins) return;
  (Roster::IsBattleHero(profressing) ? red : up)->SetActive(true);
}

void HeroSkillItem::OnClickItem() {
  if (lockObj->IsActive() || !HasLevels(DataHeroSkill::Row(skillID))) {
    if (!General::Instance) return;
    General::Instance->heroSkillInfo->SetActive(true);
    General::Instance->heroSkillInfo->InitSkillInfo(skillID);
    return;
  }
  // The subscription lasts for one event, so each tap that opens the window makes a new one. The
  // handler redraws this cell's own skill and ignores the event's arguments.
  EventBus::AddOnce(CommonEvent::HeroSkillItemRefresh,
                    Weak([this](const EventArgs&) { InitHeroSkill(skillID, profressing); }));
  UIManager::OpenOrGet<SkillInfoWindow>()->InitHeroSkill(skillID);
  if (LevelSceneGuid::Instance) LevelSceneGuid::Instance->GuideOnClickBtn();
}

}  // namespace game
