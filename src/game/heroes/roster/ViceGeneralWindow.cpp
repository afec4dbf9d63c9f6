/*
 * Offers the heroes who can fill one vice slot and records the choice. InitWidow builds the list,
 * and each cell keeps its hero, the lord and the slot. A tap writes the bond in both directions,
 * the lord under the vice and the vice under the lord's slot, then closes the window and redraws
 * the hero pages that exist.
 */
#include "game/heroes/roster/ViceGeneralWindow.h"

#include "game/heroes/roster/General.h"
#include "game/heroes/roster/HeroCard.h"
#include "game/heroes/roster/LevelSceneHeroWindow.h"
#include "game/heroes/roster/Roster.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/windows/UIManager.h"

namespace game {
namespace {

/// A hero who serves another lord may be taken from him.
List<CharacterProfession> CandidatesFor(CharacterProfession lord) {
  auto heroes = Roster::Heroes();
  std::erase_if(heroes, [lord](CharacterProfession hero) {
    return hero == lord || !Roster::IsUnlocked(hero) || Roster::IsBattleHero(hero);
  });
  // Heroes already in one of this lord's slots are left out, so the list cannot put the same hero
  // in two of them.
  for (int slot = 0; slot < Roster::kViceSlots; ++slot) heroes.Remove(Roster::ViceOf(lord, slot));
  Roster::SortByQuality(heroes);
  return heroes;
}

}  // namespace

REGISTER_WINDOW(ViceGeneralWindow);
REGISTER_COMPONENT(ViceGeneralItem);

void ViceGeneralWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(contentParent, generalObj, emptyNote);
}

void ViceGeneralWindow::InitWidow(CharacterProfession selectHero, int index) {
  const auto heroes = CandidatesFor(selectHero);
  FillCells<ViceGeneralItem>(contentParent, generalObj, heroes.Count(),
                             [&](ViceGeneralItem& cell, int at) { cell.InitHero(heroes[at], selectHero, index); });
  emptyNote->SetActive(heroes.empty());
}

void ViceGeneralItem::Bind(Binder& bind) {
  BIND_FIELDS(heroCard, heroFighting);
  BIND_HANDLERS(OnClickItem);
}

void ViceGeneralItem::InitHero(CharacterProfession id, CharacterProfession lordId, int index) {
  myId = id;
  lordHeroId = lordId;
  vicePos = index;
  heroCard->InitHero(id);
  heroFighting->SetText(NumberHelper::ToStringScientific(UserData::GetGeneralFighting(id)));
}

void ViceGeneralItem::OnClickItem() {
  // Leaving comes first, because the next line overwrites the vice's record of the former lord.
  Roster::LeaveLord(myId);
  Roster::LordOf(myId).Set(ValueOf(lordHeroId));
  // Overwriting the slot is what dismisses its previous vice; that hero's own lord record is not
  // touched here.
  saved::ViceGeneral(lordHeroId, vicePos).Set(ValueOf(myId));
  UIManager::CloseUIWindow<ViceGeneralWindow>();
  if (LevelSceneHeroWindow::Instance) LevelSceneHeroWindow::Instance->InitViceGeneral();
  if (General::Instance) General::Instance->InitViceGeneral();
}

}  // namespace game
