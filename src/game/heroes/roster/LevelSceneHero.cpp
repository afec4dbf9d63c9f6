/*
 * Builds the collection page from the save. InitHero sorts the heroes up to ZhouYu into owned and
 * locked cells, and CollectionLevel works out an owned hero's level, next price and whether the
 * player can pay it. A change in who is owned needs InitHero, which rebuilds both groups;
 * RefreshHeroView only redraws the owned cells in place.
 */
#include "game/heroes/roster/LevelSceneHero.h"

#include "engine/ui/LayoutGroup.h"
#include "game/heroes/roster/LevelSceneHeroWindow.h"
#include "game/heroes/roster/Roster.h"
#include "game/lobby/LevelScene.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

constexpr int kPlaceholderCells = 3;

}  // namespace

REGISTER_COMPONENT(HaveHeroObj);
REGISTER_COMPONENT(NoHaveHeroObj);
REGISTER_COMPONENT(LevelSceneHero);

// The price is read from the row of the level to be reached: at level 4 that is row 5. At 15 the
// row is clamped to 15 too, so the lookup stays within the cap, and canUpgrade is false whatever
// the player holds.
CollectionLevel::CollectionLevel(CharacterProfession hero) : level(std::min(UserData::GetSoldierLevel(hero), kMax)) {
  // One figure prices every hero, in coins and in fragments.
  const auto next = DataHeroLevel::Row(std::min(level + 1, kMax));
  coins = next.Double(HeroLevelType::DebrisDW);
  fragments = next.Int(HeroLevelType::DebrisDW);
  canUpgrade = level < kMax && UserData::GetCoin() >= coins && UserData::GetHeroDebris(hero) >= fragments;
}

void HaveHeroObj::Bind(Binder& bind) {
  BIND_FIELDS(theBattle, upImg, fetterParent, heroBg, heroDi, heroIcon, heroName, heroLevelText, fetterIcon);
  BIND_HANDLERS(OnClickHero);
}

void HaveHeroObj::InitHero(CharacterProfession hero) {
  const CollectionLevel standing(hero);
  selectHero = hero;
  GameEntry::SetHeroIcon(hero, heroBg, heroDi, heroIcon, heroName);
  GameEntry::SetItemNameColor(heroName, Roster::QualityOf(hero));
  heroLevelText->SetText(Str(standing.level, "级"));
  theBattle->SetActive(Roster::IsBattleHero(hero));
  upImg->SetActive(standing.canUpgrade);
  const auto fetters = Roster::RowOf(hero).Items(HeroConfigType::FettersId);
  FillCells<Image>(fetterParent, fetterIcon, fetters.Count(), [&](Image& icon, int index) {
    icon.SetSprite("LevelScene/Hero/HeroIcon/" + DataFetters::Row(fetters[index])[FettersType::Icon]);
  });
}

void HaveHeroObj::OnClickHero() { UIManager::OpenOrGet<LevelSceneHeroWindow>()->InitHero(selectHero); }

void NoHaveHeroObj::Bind(Binder& bind) {
  BIND_FIELDS(heroIcon, heroName);
  BIND_HANDLERS(OnClickHero);
}

void NoHaveHeroObj::InitHero(CharacterProfession hero) {
  selectHero = hero;
  heroIcon->SetSprite(GameEntry::GetHeroIcon(hero));
  heroName->SetText(Roster::RowOf(hero)[HeroConfigType::Name]);
}

void NoHaveHeroObj::OnClickHero() { LevelScene::Instance->ShowTopTip("该武将尚未解锁"); }

void LevelSceneHero::Bind(Binder& bind) {
  BIND_FIELDS(haveHeroObj, noHaveHeroObj, haveParent, noHaveParent, content, lockObj);
}

void LevelSceneHero::OnFirstRun() {
  InitHero();
  RefreshLockView();
}

void LevelSceneHero::InitHero() {
  haveParent->DestroyChildren();
  noHaveParent->DestroyChildren();
  // Emptied along with the cells it refers to, since RefreshHeroView and GetFirstObj read this
  // list.
  haveHeroList.clear();
  for (const auto hero : Professions(kFirstHero, ValueOf(CharacterProfession::ZhouYu))) {
    if (Roster::IsUnlocked(hero)) {
      haveHeroList.emplace_back(haveHeroObj.Instantiate<HaveHeroObj>(haveParent))->InitHero(hero);
    } else {
      noHaveHeroObj.Instantiate<NoHaveHeroObj>(noHaveParent)->InitHero(hero);
    }
  }
  // Three extra cells follow the locked heroes, however many those are. They are made with DW, so
  // a cell here showing DW does not mean that DW is locked.
  for (int count = 0; count < kPlaceholderCells; ++count) {
    noHaveHeroObj.Instantiate<NoHaveHeroObj>(noHaveParent)->InitHero(CharacterProfession::DW);
  }
  // Runs last so that the layout takes in all the new cells.
  RebuildLayout(content);
}

void LevelSceneHero::RefreshLockView() { lockObj->SetActive(!saved::HeroPageUnlocked().Get()); }

void LevelSceneHero::RefreshHeroView() {
  for (const auto& cell : haveHeroList) {
    // An empty reference is skipped; the others are redrawn for the hero they already hold.
    if (cell) cell->InitHero(cell->selectHero);
  }
}

}  // namespace game
