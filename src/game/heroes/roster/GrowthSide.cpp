/*
 * Draws one side of a growth window: picture, name, stage and glow, and the power on request.
 * ShowHero and ShowFollower both end in Show, which hides the power again, so ShowPower has to
 * come after them. FollowerPower gives the windows a figure for whichever stage row they pass.
 */
#include "game/heroes/roster/GrowthSide.h"

#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/Roster.h"
#include "game/player/NumberHelper.h"
#include "game/player/UserData.h"
#include "game/shell/GameEntry.h"

namespace game {

REGISTER_COMPONENT(GrowthSide);

void GrowthSide::Bind(Binder& bind) {
  BIND_FIELDS(stars, stageBG, stageIcon, fcText, nameText, nameStageText, powerObj, fx);
}

void GrowthSide::ShowHero(CharacterProfession hero) {
  const int quality = Roster::QualityOf(hero);
  Show(hero, quality, quality, quality);
}

void GrowthSide::ShowFollower(CharacterProfession follower, int stage, int namedStage) {
  Show(follower, stage, namedStage, stage - 1);
}

void GrowthSide::Show(CharacterProfession profession, int grade, int namedGrade, int colour) {
  // One glow is lit at a time. With four of them, colour 4 has no entry and takes the last, so the
  // list must not be empty.
  for (const auto& effect : fx) effect->SetActive(false);
  (fx.HasIndex(colour) ? fx[colour] : fx.back())->SetActive(true);
  nameText->SetText(SoldierMgr::GetName(profession));
  nameStageText->SetText(GameEntry::GetNameStage(namedGrade));
  for (const auto& text : {nameText, nameStageText}) GameEntry::SetItemNameColor(text, namedGrade);
  stageIcon->SetSprite(GameEntry::GetSoldierIcon(profession));
  stageBG->SetSprite(GameEntry::GetBattleHeroBG(grade));
  stars->SetActive(IsHero(profession));
  powerObj->SetActive(false);
}

void GrowthSide::ShowPower(float power) {
  powerObj->SetActive(true);
  fcText->SetText(NumberHelper::ToStringScientific(power));
}

float FollowerPower(CharacterProfession follower, int level, const FollowerStageRow& stage) {
  const auto info = SoldierMgr::GetSoldierInfoByID(ValueOf(follower), level);
  const float attack = stage ? stage->Float(ConfigStageType::Attack) : 0;
  const float life = stage ? stage->Float(ConfigStageType::Life) : 0;
  // The bonuses are fractions: 0.2 turns 100 damage into 120, and without a row damage and life
  // stay as they are.
  return UserData::GetFightingNum((1 + attack) * info.Damage, info.AttackSpeed, (1 + life) * info.Life);
}

}  // namespace game
