/*
 * Builds the follower rows on the first run and then keeps them, so later changes go through UpBox
 * for the rows and UpSoldier for the heroes above them.
 */
#include "game/heroes/followers/Soldier.h"

#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/General.h"
#include "game/heroes/roster/HeroSlots.h"
#include "game/lobby/LevelScene.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"

namespace game {

REGISTER_COMPONENT(Soldier);

void Soldier::Bind(Binder& bind) {
  BIND_FIELDS(soldierBoxObj, soldierBoxParent, soldierRedTip, nameText, fcText, heroCard, viceCard);
  BIND_HANDLERS(OnClickHero);
}

// The loop stops after adding the first locked follower, so its row closes the list. With two
// followers open and the third locked, three rows are made, and the first two followers are
// recorded as unlocked.
void Soldier::OnFirstRun() {
  for (const CharacterProfession follower : AllFollowers()) {
    upSoldierBox.push_back(soldierBoxObj.Instantiate<UpSoldierBox>(soldierBoxParent));
    upSoldierBox.back()->InitSoldierBox(follower);
    if (!SoldierMgr::IsUnlocked(follower)) break;
    RecordManager::SaveRecord(DataTableName::Hero, Str("UnLock_", ValueOf(follower)), true);
  }
  UpSoldier();
}

void Soldier::OnFrame() {
  soldierRedTip->SetActive(std::ranges::any_of(upSoldierBox, [](const auto& box) { return box->GetRedTip(); }));
}

void Soldier::UpBox() {
  for (const auto& box : upSoldierBox) box->InitBox();
}

void Soldier::UpSoldier() {
  nameText->SetPlainText(UserData::GetUserName());
  const CharacterProfession hero = UserData::GetSelectHero();
  // The number of cards bound to viceCard sets how many slots are drawn.
  for (int slot = 0; slot < viceCard.Count(); ++slot) ShowVice(*viceCard[slot], hero, slot);
  fcText->SetText(NumberHelper::ToStringScientific(Roster::PowerWithVices(hero)));
  heroCard->InitHero(hero);
}

void Soldier::OnClickHero() {
  LevelScene::Instance->ChangePage(LevelScene::kHeroPage);
  // The page is changed even when there is no General yet; just the jump to its hero view is left
  // out.
  if (General::Instance) General::Instance->GotoBattleHeroView();
}

}  // namespace game
