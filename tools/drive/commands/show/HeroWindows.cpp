/*
 * Opens the windows for heroes, skills and skill stones, mostly for one fixed hero. Each command
 * gets its window and then calls that window's own filling methods with sample values. The two
 * level scene windows can show another hero, named in the command's argument. Only the star window
 * needs saved records prepared beforehand.
 */
#include "drive/Show.h"
#include "game/heroes/OriginWindow.h"
#include "game/heroes/roster/AwakenWindow.h"
#include "game/heroes/roster/HeroWindow.h"
#include "game/heroes/roster/LevelSceneHeroWindow.h"
#include "game/heroes/roster/Roster.h"
#include "game/heroes/roster/UnLockHeroWindow.h"
#include "game/heroes/roster/UpStarWindow.h"
#include "game/heroes/roster/ViceGeneralWindow.h"
#include "game/heroes/skills/SkillInfoWindow.h"
#include "game/heroes/skills/SkillStoneWindow.h"
#include "game/player/UserData.h"

namespace game {
namespace {

constexpr CharacterProfession kHero = CharacterProfession::ZhaoYun;

/// `show LevelSceneHeroWindow GuanYu` shows that hero in place of the usual one.
CharacterProfession ShownHero() {
  const std::string& name = drive::ShowArgument();
  // The argument has to be spelt like an enumerator of CharacterProfession, since ParseEnum turns
  // the text into the value.
  return name.empty() ? kHero : ParseEnum<CharacterProfession>(name);
}

}  // namespace

DRIVE_SHOW(UpStarWindow) {
  // A star raises an owned hero's level, and the window sets the level before beside the one after.
  UserData::SetHeroUnlock(kHero, 1);
  // The larger value wins: a hero at level 1 is lifted to 2, while one already at level 30 stays
  // there.
  UserData::SetSoldierLevel(kHero, std::max(UserData::GetSoldierLevel(kHero), 2));
  // The stars are stored before the window is opened and filled, as InitStar is given only the
  // hero and not a number.
  Roster::Stars(kHero).Set(7);
  const auto window = UIManager::OpenOrGet<UpStarWindow>();
  window->InitWindow(kHero);
  window->InitStar(kHero);
}

DRIVE_SHOW(HeroWindow) {
  const auto window = UIManager::OpenOrGet<HeroWindow>();
  // The attack and life come from HeroWindow's own static methods, so the figures belong to kHero
  // as the player's records stand.
  window->Init(HeroWindow::GetAttack(kHero), HeroWindow::GetLife(kHero));
  window->SelectHero(0);
}

DRIVE_SHOW(OriginWindow) {
  const auto window = UIManager::OpenOrGet<OriginWindow>();
  window->InitView(kHero);
  window->InitChest(kHero, OriginWindow::kBagAndFragment, 2);
}

DRIVE_SHOW(AwakenWindow) { UIManager::OpenOrGet<AwakenWindow>()->InitWindow(kHero); }
DRIVE_SHOW(UnLockHeroWindow) { UIManager::OpenOrGet<UnLockHeroWindow>()->InitHero(kHero); }
DRIVE_SHOW(ViceGeneralWindow) { UIManager::OpenOrGet<ViceGeneralWindow>()->InitWidow(kHero, 0); }
DRIVE_SHOW(LevelSceneHeroWindow) { UIManager::OpenOrGet<LevelSceneHeroWindow>()->InitHero(ShownHero()); }
DRIVE_SHOW(LevelSceneUnlockHeroWindow) { UIManager::OpenOrGet<LevelSceneUnlockHeroWindow>()->InitHero(ShownHero()); }
DRIVE_SHOW(SkillInfoWindow) { UIManager::OpenOrGet<SkillInfoWindow>()->InitHeroSkill(2002); }
DRIVE_SHOW(SkillStoneWindow) { UIManager::OpenOrGet<SkillStoneWindow>()->InitView(ItemKey::A1011, 2); }

}  // namespace game
