/*
 * Fills three popups about a listed player, each opened with a place in a board. They look the row
 * up through RankManager::RowAt and copy it into their texts and icons at once, keeping no
 * reference to it. The two popups about a leading hero share ShowLeader, while the third lists the
 * levels of many heroes.
 */
#include "game/activities/ranks/RankInfoWindows.h"

#include "game/activities/ranks/RankItems.h"
#include "game/activities/ranks/RankManager.h"
#include "game/heroes/equipment/EquipBtn.h"
#include "game/heroes/roster/HeroCard.h"
#include "game/heroes/roster/Roster.h"
#include "game/player/NumberHelper.h"
#include "game/shell/GameEntry.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

/// From quality 1.
const List<Color> kQualityColors{Color::Bytes(19, 191, 255), Color::Bytes(251, 4, 253), Color::Bytes(255, 174, 0)};

}  // namespace

REGISTER_WINDOW(RankHeroInfoWindow);
REGISTER_WINDOW(RankFightInfoWindow);
REGISTER_WINDOW(RankGeneralInfoWindow);

void RankLeaderWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(playerName, heroName, heroLevel, heroFighting, heroIcon);
}

// Leaves heroLevel to the caller, because the two popups write the level differently: one as a
// bare number, the other with a suffix.
void RankLeaderWindow::ShowLeader(const RankPlayer& row) {
  playerName->SetPlainText(row.name);
  heroName->SetText(DataHeroConfig::Row(row.generalId)[HeroConfigType::Name]);
  heroFighting->SetText(NumberHelper::DoubleToStringScientific(row.generalFighting));
  heroIcon->SetSprite(GameEntry::GetHeroWindowIcon(ProfessionOf(row.generalId)));
}

void RankHeroInfoWindow::Bind(Binder& bind) {
  RankLeaderWindow::Bind(bind);
  BIND_FIELDS(tier, EquipBtns, viceHero, noVice);
}

void RankHeroInfoWindow::InitItem(RankType type, int index, bool isMyRank) {
  const RankPlayer& row = RankManager::Instance().RowAt(type, index, isMyRank);
  ShowLeader(row);
  tier->Show(row.starNum);
  heroLevel->SetText(Str(row.generalLevel));
  for (int slot = 0; slot < EquipBtns.Count(); ++slot) {
    // Rows read from a board have at least kEquipSlots entries in both lists, which
    // RankPlayer::Read checks; the layout must not have more buttons than that.
    EquipBtns[slot]->InitEquiBtn(row.equipId[slot], true, row.equipLevel[slot]);
  }
  ShowViceGenerals(row.viceGeneralIds);
}

// Takes its own copy of the list, as it drops the empty slots and closes the gaps. Ids 5, 0, 7
// fill the first two cards with 5 and 7 and hide the others; with no id left, noVice shows
// instead.
void RankHeroInfoWindow::ShowViceGenerals(List<int> heroes) {
  std::erase_if(heroes, [](int hero) { return hero < 1; });
  noVice->SetActive(heroes.empty());
  for (int card = 0; card < viceHero.Count(); ++card) {
    viceHero[card]->SetActive(heroes.HasIndex(card));
    if (heroes.HasIndex(card)) viceHero[card]->InitHero(ProfessionOf(heroes[card]));
  }
}

void RankFightInfoWindow::InitUI(int index) {
  const RankPlayer& row = RankManager::Instance().RowAt(RankType::SoarRank, index, false);
  ShowLeader(row);
  heroLevel->SetText(Str(row.generalLevel, "级"));
  const int color = Roster::QualityOf(ProfessionOf(row.generalId)) - 1;
  // Quality 1 is index 0. A quality without a colour here leaves the name's colour as it was.
  if (kQualityColors.HasIndex(color)) heroName->SetColor(kQualityColors[color]);
}

void RankGeneralInfoWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(playerName, totalLevel, tier, heroCards, heroLevel);
}

void RankGeneralInfoWindow::InitItem(int index, RankType type, bool isMyRank) {
  const RankPlayer& row = RankManager::Instance().RowAt(type, index, isMyRank);
  playerName->SetPlainText(row.name);
  tier->Show(row.starNum);
  totalLevel->SetText(Str(row.heroTotalLevel, "级"));
  auto heroes = Professions(kFirstHero, ValueOf(CharacterProfession::GGuanYu));
  Roster::SortByQuality(heroes);
  for (int card = 0; card < heroes.Count(); ++card) {
    heroCards[card]->InitHero(heroes[card]);
    // Sorting by quality has moved the heroes, so the level is found by the hero's distance from
    // kFirstHero and not by the card's place. A downloaded list may be shorter than the roster;
    // heroes past its end show level 0.
    const int listed = ValueOf(heroes[card]) - kFirstHero;
    heroLevel[card]->SetText(Str(row.heroLevel.HasIndex(listed) ? row.heroLevel[listed] : 0, "级"));
  }
}

}  // namespace game
