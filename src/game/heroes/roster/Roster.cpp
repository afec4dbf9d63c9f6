/*
 * Answers questions about heroes from the config rows and the save, and carries out the changes
 * that touch several records. A vice's service is stored twice, in a slot of the lord and as the
 * lord's value on the vice, and both sides must be cleared together. In both records a value below
 * 1 means nobody.
 */
#include "game/heroes/roster/Roster.h"

#include "game/activities/ranks/RankManager.h"
#include "game/heroes/roster/General.h"
#include "game/lobby/LevelSceneManager.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/services/analytics/SensorsManager.h"

namespace game {

List<CharacterProfession> Roster::Heroes() { return Professions(kFirstHero, ValueOf(CharacterProfession::GGuanYu)); }

int Roster::QualityOf(CharacterProfession hero) {
  return NumberHelper::ToInteger(RowOf(hero)[HeroConfigType::Quality]);
}

// Puts the highest quality first; heroes of equal quality keep the order they came in.
void Roster::SortByQuality(List<CharacterProfession>& heroes) {
  std::ranges::stable_sort(heroes, std::greater{}, QualityOf);
}

Sprite Roster::PictureOf(CharacterProfession hero) {
  return "UI/HeroWindow/" + RowOf(hero)[IsUnlocked(hero) ? HeroConfigType::Icon : HeroConfigType::GreyIcon];
}

bool Roster::IsUnlocked(CharacterProfession hero) { return UserData::GetHeroUnlock(hero) >= 1; }

bool Roster::IsBattleHero(CharacterProfession hero) { return UserData::GetSelectHero() == hero; }

bool Roster::CanSummon(CharacterProfession hero) {
  return !IsUnlocked(hero) && UserData::GetHeroDebris(hero) >= LevelSceneManager::Instance().GetNeedDebris(hero);
}

std::optional<DataHeroStage::RowType> Roster::NextAwakening(CharacterProfession hero) {
  // Looks up the stage after the saved one. The saturating add keeps a huge saved value from
  // wrapping round, and a missing row means that there is no further stage.
  const std::string key = HeroStageKey(ValueOf(hero), SaturatingAdd(saved::HeroStage(hero).Get(), 1));
  if (!DataHeroStage::HasRow(key)) return std::nullopt;
  return DataHeroStage::Row(key);
}

bool Roster::CanAwaken(CharacterProfession hero) {
  const auto next = NextAwakening(hero);
  // The test of next has to come before its fields are read, as it is empty at the last stage.
  return IsUnlocked(hero) && next && UserData::GetSoldierLevel(hero) >= next->Int(HeroStageType::UnlockLevel) &&
         UserData::GetHeroDebris(hero) >= next->Int(HeroStageType::Debris);
}

std::optional<CharacterProfession> Roster::ViceOf(CharacterProfession lord, int slot) {
  const int vice = saved::ViceGeneral(lord, slot).Get();
  return vice >= 1 ? std::optional(ProfessionOf(vice)) : std::nullopt;
}

// Clears this vice from the lord's first slots, up to the given number, then the vice's own
// record. A slot that holds another vice is left alone.
void Roster::LeaveLord(CharacterProfession vice, int slots) {
  const int lord = LordOf(vice).Get();
  if (lord < 1) return;
  for (int slot = 0; slot < slots; ++slot) {
    if (ViceOf(ProfessionOf(lord), slot) == vice) saved::ViceGeneral(ProfessionOf(lord), slot).Set(0);
  }
  LordOf(vice).Set(0);
}

// The choice and the release from any lord are stored first, so the page redraw and the reports
// that follow come after the change.
void Roster::SendToBattle(CharacterProfession hero) {
  UserData::SetSelectHero(hero);
  LeaveLord(hero);
  if (General::Instance) General::Instance->InitHero();
  RankManager::Instance().SendServerData("武将出阵");
  SensorsManager::Instance().SetGeneralProperties();
}

// The ranking gets the lord's own power, while the result adds the vices: a lord of 100 with vices
// of 30 and 20 is ranked at 100 and returns 150.
float Roster::RefreshPower(CharacterProfession lord, int slots) {
  RankManager::Instance().RefreshGeneralFighting(lord, UserData::GetGeneralFighting(lord));
  return PowerWithVices(lord, slots);
}

float Roster::PowerWithVices(CharacterProfession lord, int slots) {
  float power = UserData::GetGeneralFighting(lord);
  for (int slot = 0; slot < slots; ++slot) {
    // An empty slot adds nothing.
    if (const auto vice = ViceOf(lord, slot)) power += UserData::GetGeneralFighting(*vice);
  }
  return power;
}

}  // namespace game
