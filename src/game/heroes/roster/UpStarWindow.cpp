/*
 * Fills two sides that compare a hero or follower before and after a step. The records are read as
 * already holding the new values, so a side shows the current value - 1 + side: side 0 the old
 * one, side 1 the new one. InitWindow fills figures and power, while InitStar separately sets the
 * title and the star and moon rows.
 */
#include "game/heroes/roster/UpStarWindow.h"

#include "game/heroes/followers/SoldierMgr.h"
#include "game/heroes/roster/GrowthSide.h"
#include "game/heroes/roster/Roster.h"
#include "game/player/UserData.h"

namespace game {
namespace {

constexpr float kStarsY = -100, kStarsUnderMoonsY = -115;

}  // namespace

REGISTER_WINDOW(UpStarWindow);

void UpStarWindow::Bind(Binder& bind) {
  UIWindowBase::Bind(bind);
  BIND_FIELDS(titleText, sides, stageTexts, moons);
}

void UpStarWindow::InitWindow(CharacterProfession profession) {
  IsHero(profession) ? InitHero(profession) : InitSolider(profession);
}

void UpStarWindow::InitHero(CharacterProfession hero) {
  for (int side = 0; side < sides.Count(); ++side) {
    sides[side]->ShowHero(hero);
    sides[side]->ShowPower(UserData::GetGeneralFighting(hero, UserData::GetSoldierLevel(hero) - 1 + side));
    stageTexts[side]->SetText(Str(Roster::Stars(hero).Get() - 1 + side, "阶"));
  }
}

void UpStarWindow::InitSolider(CharacterProfession follower) {
  const int stage = saved::FollowerStage(follower).Get();
  const auto row = SoldierMgr::FindStageRow(follower, stage);
  for (int side = 0; side < sides.Count(); ++side) {
    // Both sides get the same stage, and the stage row for the power is shared too; only the level
    // behind the power differs.
    sides[side]->ShowFollower(follower, stage, stage);
    sides[side]->ShowPower(FollowerPower(follower, UserData::GetSoldierLevel(follower) - 1 + side, row));
    stageTexts[side]->SetText("");
    moons[side]->SetActive(false);
  }
}

void UpStarWindow::InitStar(CharacterProfession profession) {
  const int starUps = Roster::Stars(profession).Get();
  titleText->SetText(starUps > StarRow::kMostStarUps ? "飞升成功" : "升星成功");
  for (int side = 0; side < sides.Count(); ++side) {
    const auto stars = sides[side]->stars;
    stars->ShowStarUps(starUps - 1 + side);
    moons[side]->ShowStarUps(starUps - 1 + side);
    // The moons must be updated first, because their ShowStarUps decides whether they are active.
    // At 16 star-ups side 0 shows 15 without moons, with its stars at -100, and side 1 shows the
    // first moon, with its stars at -115.
    stars->GetNode().SetLocalPosition({0, moons[side]->IsActive() ? kStarsUnderMoonsY : kStarsY, 0});
  }
}

}  // namespace game
