/*
 * Checks how single units fight, fall, change sides and return to their pools, in a skirmish
 * between the teams mine and theirs. UnitTest puts them on foot and RiderTest on cars, where seats
 * decide places and targets. A typical test joins units, grants a strike with LetStrike or deals
 * damage through Hit or Kill, lets frames run, and then reads wounds, state or team. Much depends
 * on the killers' count of kills, since every second one recruits the victim; some tests set
 * killCharacterNum to 1 so that the very next kill does so.
 */
#include "engine/render/Model.h"
#include "engine/render/WorldGraphics.h"
#include "game/battle/teams/Car.h"
#include "game/battle/units/CharacterUI.h"
#include "game/battle/units/SkirmishTest.h"
#include "game/battle/units/SoldierData.h"
#include "game/player/UserData.h"
#include "game/player/records/SharedRecords.h"

namespace game {
namespace {

using enum CharacterProfession;
using enum SeatDirection;

class UnitTest : public SkirmishTest {
 protected:
  using SkirmishTest::SkirmishTest;

  // Gives leave for a single strike. The unit picks its own target while frames run and clears
  // canAttack as it takes the strike, so another blow needs another call. A unit of any team other
  // than mine is sent against mine.
  void LetStrike(const Ref<Character>& unit) {
    unit->teamManager->attackTarget = unit->teamManager == mine ? theirs : mine;
    unit->canAttack = true;
  }
  // Deals a hundred times kAmpleLife, so that even a Sturdy unit falls after its team's damage
  // scaling. With null killers the death counts towards nobody's kills and recruits nobody.
  static void Kill(const Ref<Character>& unit, const Ref<TeamManager>& killers) {
    unit->Hit(kAmpleLife * 100, nullptr, killers);
  }
};

// Same scene and helpers, but the teams ride.
class RiderTest : public UnitTest {
 protected:
  RiderTest() : UnitTest(Travel::Riding) {}
};

TEST_F(UnitTest, EveryKindLandsOneBlowForEachLeaveToStrike) {
  const auto target = Sturdy(Join(theirs));
  mine->damageX = 0;
  for (const auto kind : Professions(0, kLastHero)) {
    SCOPED_TRACE(NameOf(kind));
    const auto unit = Join(mine, kind);
    unit->CritRate = -1;
    // The target is shared by all kinds, so its life is refilled to measure one unit's blow alone.
    target->life = target->maxLife;
    LetStrike(unit);
    RunSeconds(2.5F);
    // In 2.5 seconds a second blow would show as double the damage.
    EXPECT_NEAR(Wounds(target), unit->GetDamage(), 0.05);
    EXPECT_EQ(unit->characterState, CharacterState::IDLE);
    EXPECT_EQ(EffectsInField(), 0);
  }
}

TEST_F(UnitTest, DamageIsScaledOnlyBetweenThePlayerAndTheComputerAndNeverWhileHealing) {
  const auto third = AddTeam({20, 0, 0});
  mine->damageX = 0.5F;
  mine->damageY = 0.25F;
  // Each hit falls on a newly joined unit, so earlier wounds do not add up.
  const auto woundsFrom = [](const Ref<TeamManager>& attackers, const Ref<TeamManager>& victims) {
    const auto unit = Sturdy(Join(victims));
    unit->Hit(100, nullptr, attackers);
    return Wounds(unit);
  };
  // damageX raises what the player deals, 100 * 1.5 = 150, and damageY lowers what he takes, 100 *
  // 0.75 = 75. A third team or no attacker at all leaves the 100 as it is.
  EXPECT_EQ(woundsFrom(mine, theirs), 150);
  EXPECT_EQ(woundsFrom(theirs, mine), 75);
  EXPECT_EQ(woundsFrom(third, theirs), 100);
  EXPECT_EQ(woundsFrom(nullptr, mine), 100);
  theirs->SetTeamHuiXue(0.2F, false, 1);
  // The hit that cost 150 before now leaves only 60, as the victims' team heals.
  EXPECT_EQ(woundsFrom(mine, theirs), 60);
}

// Three hits of 10 reach the hero, but the first comes while he has a follower and is inside the
// border, and does not count. The other two make the 20 at the end.
TEST_F(UnitTest, ALeadingHeroIsHurtOnlyAloneOrOutsideAndItsFollowersDrawTheBlows) {
  const auto hero = Sturdy(Join(theirs, GuanYu));
  const auto follower = Sturdy(Join(theirs));
  hero->Hit(10, nullptr, nullptr);
  LetStrike(Join(mine));
  RunSeconds(1);
  EXPECT_EQ(Wounds(hero), 0);
  EXPECT_GT(Wounds(follower), 0);

  hero->isOutBorder = true;
  hero->Hit(10, nullptr, nullptr);
  hero->isOutBorder = false;
  Kill(follower, nullptr);
  hero->Hit(10, nullptr, nullptr);
  EXPECT_EQ(Wounds(hero), 20);
}

// Until LobbyGuided is set, a deadly hit leaves the hero with 1 life; the same hit afterwards
// kills him.
TEST_F(UnitTest, ThePlayersHeroCannotFallBeforeTheGuideIsDone) {
  const auto hero = Join(mine, GuanYu);
  Kill(hero, theirs);
  EXPECT_EQ(hero->life, 1);
  saved::LobbyGuided().Set(true);
  Kill(hero, theirs);
  EXPECT_TRUE(hero->isDeath);
}

TEST_F(RiderTest, EverySecondKillChangesSidesAndTheOthersVanish) {
  // This unit is not killed, so the enemy team does not run empty as the victims fall.
  Join(theirs);
  UserData::SetSoldierLevel(DaMa, 7);
  Units victims;
  // The second death has no killer and is not counted. The player's kills are thus victims 0, 2, 3
  // and 4, and the second and fourth of them, victims 2 and 4, change sides.
  for (const auto& killers : {mine, Ref<TeamManager>(), mine, mine, mine}) {
    victims.push_back(Join(theirs, DaMa));
    Kill(victims.back(), killers);
  }
  RunSeconds(1.3F);
  EXPECT_EQ(mine->characters, (Units{victims[2], victims[4]}));
  // A recruit takes the player's own level for its kind, set to 7 above, and starts with full
  // life.
  EXPECT_EQ(victims[2]->level, 7);
  EXPECT_EQ(Wounds(victims[2]), 0);
  EXPECT_EQ(victims[2]->Tag(), "Team1");
  EXPECT_TRUE(victims[0]->IsActive());
  RunSeconds(0.2F);
  EXPECT_FALSE(victims[0]->IsActive());
}

TEST_F(RiderTest, RidersWearTheirTeamsColourAndTurnToTheirKillersAsTheyChangeSides) {
  const auto clothes = [](const Ref<Character>& unit) { return unit->modeObj->GetInChildren<Model>()->skin; };
  const auto free = PlaceUnit({10, 0, 0});
  free->InitCharacter(1, ChuShi, true);
  EXPECT_EQ(clothes(free), SoldierData::GetTeamColor(0));
  Join(theirs);
  const auto first = Join(theirs, XiongHaiZi), second = Join(theirs, XiongHaiZi);
  EXPECT_EQ(clothes(second), SoldierData::GetTeamColor(2));
  Kill(first, mine);
  // The second kill for mine, so this rider is recruited while the first one is not.
  Kill(second, mine);
  RunFrames(4);
  ASSERT_EQ(second->teamManager, mine);
  // Four frames in, the colour must match neither team, which shows it is still blending.
  EXPECT_NE(clothes(second), SoldierData::GetTeamColor(1)) << "the colour turns rather than jumps";
  EXPECT_NE(clothes(second), SoldierData::GetTeamColor(2));
  RunSeconds(1);
  EXPECT_EQ(clothes(second), SoldierData::GetTeamColor(1));
  EXPECT_EQ(second->modeObj->Get<Model>()->tint.a, 0);

  second->PlayDyeChange(SoldierData::GetTeamColor(2));
  RunFrames(2);
  // Held before the swap, since afterwards GetInChildren would find the new model. The dye was
  // still running on this one when WearModel replaced it.
  const Ref<Model> worn = second->modeObj->GetInChildren<Model>();
  second->WearModel(SoldierData::GetPath(ZuiHan));
  RunFrames(4);
  EXPECT_EQ(worn->skin.a, 0) << "a model that went back to its pool midway wears no team's colour";
}

// Death is looked at when the delay ends, not when PlayHide is called, so marking units dead
// afterwards still counts. A dead follower is hidden but keeps its team, while a hero loses his as
// he goes back to the pool.
TEST_F(UnitTest, ADelayedHideTakesOnlyTheDeadAndPoolsHeroes) {
  const auto living = Join(theirs), follower = Join(theirs), hero = Join(theirs, GuanYu);
  for (const auto& unit : {living, follower, hero}) unit->PlayHide(0.3F);
  follower->isDeath = hero->isDeath = true;
  RunSeconds(0.2F);
  EXPECT_TRUE(follower->IsActive());
  RunSeconds(0.2F);
  EXPECT_TRUE(living->IsActive());
  EXPECT_FALSE(follower->IsActive());
  EXPECT_TRUE(follower->teamManager);
  EXPECT_FALSE(hero->teamManager);
}

TEST_F(UnitTest, TheKillAndStarFlourishesLoadAndGoBackToTheirPools) {
  const auto unit = Join(mine);
  unit->PlayJisha();
  unit->PlayUpStar();
  RunSeconds(1.1F);
  // Both effects are still out at 1.1 seconds and have been returned by 1.3.
  EXPECT_EQ(EffectsInField(), 2);
  RunSeconds(0.2F);
  EXPECT_EQ(EffectsInField(), 0);
}

TEST_F(UnitTest, AFallenHeroJoinsOnlyThePlayer) {
  const auto third = AddTeam({20, 0, 0});
  Join(theirs);
  for (const auto& killers : {third, mine}) {
    const auto hero = Join(theirs, ZhaoYun);
    hero->isViceGeneral = true;
    // Makes the coming kill the second for either team, so the outcome depends on who the killers
    // are and not on the count.
    killers->killCharacterNum = 1;
    Kill(hero, killers);
    RunSeconds(2);
    EXPECT_EQ(killers->characters.Contains(hero), killers == mine);
    EXPECT_EQ(hero->IsActive(), killers == mine);
  }
}

// A unit exactly at 50 counts as inside. By 2.3 seconds two losses have fallen, each a tenth of
// the full life: 0.2 in all, where tenths of the remaining life would give 0.19.
TEST_F(UnitTest, OutsideTheArenaAUnitLosesATenthOfItsLifeEachSecond) {
  const auto onTheEdge = Join(mine, ZuiHan, {50, 0, 0});
  const auto outside = Join(mine, ZuiHan, {0, 0, -51});
  RunSeconds(0.9F);
  EXPECT_EQ(Wounds(outside), 0);
  RunSeconds(1.4F);
  EXPECT_NEAR(Wounds(outside), outside->maxLife * 0.2F, 0.01);
  EXPECT_EQ(Wounds(onTheEdge), 0);
}

TEST_F(RiderTest, RidersLandOnTheirSeatsAndMoveUpIntoFreedOnes) {
  Units side, centre;
  // Riders join until one sits on the second layer of the centre. The Left riders kept are those
  // whose index is a multiple of 5, so that the last of them is in line for the first one's seat.
  while (centre.empty() || centre.back()->seatInfo.layer < 1) {
    const auto rider = Join(mine, ZuiHan, {-3, 0, 0});
    if (rider->seatInfo.direction == Center) centre.push_back(rider);
    if (rider->seatInfo.direction == Left && rider->seatInfo.index % 5 == 0) side.push_back(rider);
  }
  RunSeconds(2);
  // The positions are copied before the kills, because the seats' occupants change afterwards.
  const Vec3 sideSeat = side[0]->seatInfo.transform->Position(), floor = centre[0]->seatInfo.transform->Position();
  EXPECT_LT(Distance(side[0]->Position(), sideSeat), 0.01);
  EXPECT_LT(Distance(centre.back()->Position(), floor + kUp * 2.5F), 0.01);
  EXPECT_TRUE(side[0]->GetNode().IsUnder(mine->m_car->GetNode()));

  // Killed by nobody, so that neither rider is recruited.
  Kill(side[0], nullptr);
  Kill(centre[0], nullptr);
  RunFrames();
  // One frame is enough: the riders behind and above have already moved into the freed places.
  EXPECT_LT(Distance(side.back()->Position(), sideSeat), 0.01);
  EXPECT_LT(Distance(centre.back()->Position(), floor), 0.01);
  EXPECT_FALSE(side[0]->GetNode().IsUnder(mine->m_car->GetNode()));
}

TEST_F(RiderTest, ARiderAimsAtItsOppositeNumberAndOtherwiseNeverAtTheLastEnemy) {
  const Units enemies = {Sturdy(Join(theirs)), Sturdy(Join(theirs))};
  const Units riders = {Join(mine), Join(mine), Join(mine), Join(mine), Join(mine)};
  RunSeconds(2);
  for (const auto& rider : riders) LetStrike(rider);
  RunFrames();
  // The second rider faces the second enemy. The third to fifth have no opposite number and must
  // avoid the last enemy, which with two enemies leaves the first.
  for (const auto& rider : riders) EXPECT_EQ(rider->currentTarget, enemies[rider == riders[1] ? 1 : 0]);
  EXPECT_EQ(riders.front()->characterState, CharacterState::ATTACK);
  EXPECT_EQ(riders.back()->characterState, CharacterState::LEFT_ATTACK);
}

// Leave to strike is held, not lost: the unit first runs to its team's new place, stays idle there
// without firing, and strikes once the team has come closer.
TEST_F(UnitTest, OnFootAUnitRunsToItsPlaceAndHoldsItsFireUntilTheEnemyIsNear) {
  const auto unit = Join(mine);
  const auto enemy = Sturdy(Join(theirs));
  mine->GetNode().SetPosition({0, 0, -16});
  LetStrike(unit);
  RunFrames(5);
  EXPECT_EQ(unit->characterState, CharacterState::RUN);
  RunSeconds(4);
  EXPECT_LT(Distance(unit->Position(), mine->Position()), 0.5);
  EXPECT_EQ(unit->characterState, CharacterState::IDLE);
  EXPECT_EQ(Wounds(enemy), 0);
  mine->GetNode().SetPosition({0, 0, -10});
  RunSeconds(2);
  EXPECT_GT(Wounds(enemy), 0);
}

TEST_F(UnitTest, AShotChasesItsTargetButSparesOneThatHasChangedSides) {
  Join(theirs);
  const auto thrower = Join(mine);
  const auto target = Join(theirs, ChuShi, {0, 0, 8});
  thrower->currentTarget = target;
  thrower->Attack();
  // Moves the target's place aside while the shot is on its way, so a shot flying straight on
  // would miss.
  target->followTarget->SetLocalPosition({15, 0, 8});
  RunSeconds(2);
  EXPECT_GT(Wounds(target), 0);

  // The second shot is loosed before the target dies and changes sides, and must not hurt it on
  // arrival. The third is aimed at the same unit, by now on the thrower's own side.
  thrower->Attack();
  mine->killCharacterNum = 1;
  Kill(target, mine);
  RunSeconds(2);
  thrower->Attack();
  RunSeconds(2);
  EXPECT_EQ(target->teamManager, mine);
  EXPECT_EQ(Wounds(target), 0);
}

TEST_F(UnitTest, AHitFlashesAndShowsTheBarUntilTheHeroHasRecovered) {
  const auto hero = Join(mine, CaoCao);
  const auto model = hero->modeObj->Get<Model>();
  const auto fill = hero->GetNode().FindDeep("livesSprite");
  EXPECT_FALSE(fill->IsActiveInHierarchy());
  RunSeconds(1.1F);
  hero->Hit(hero->maxLife * 0.05F, nullptr, nullptr);
  RunFrames();
  EXPECT_GT(model->tint.a, 0);
  EXPECT_TRUE(fill->IsActiveInHierarchy());
  EXPECT_NEAR(fill->LocalRect().min.x, -0.6, 0.001);
  // The full bar runs from -0.6 to 0.6. With 95 percent of life it is 1.2 * 0.95 = 1.14 wide and
  // ends at 0.54; the left end stays put.
  EXPECT_NEAR(fill->LocalRect().max.x, 0.54, 0.001);
  RunSeconds(3.5F);
  EXPECT_EQ(model->tint.a, 0);
  EXPECT_FALSE(fill->IsActiveInHierarchy());
}

TEST_F(UnitTest, TheBonusSkillsOfOwnedHeroesStrengthenOnlyThePlayersHeroes) {
  const auto lives = [this] {
    // Each call joins new units, because the bonus is looked for in the life a unit joins with.
    return List<float>{Join(mine, GuanYu)->maxLife, Join(mine)->maxLife, Join(theirs, GuanYu)->maxLife};
  };
  const auto before = lives();
  UserData::SetHeroUnlock(CaoCao, 1);
  saved::HeroSkillLevel(6001).Set(10);
  // The bonus is a share of the life at level 1, added to what the hero had before.
  const float bonus = UserData::GetLifeByProfession(GuanYu, 1, true) * 0.35F;
  EXPECT_THAT(lives(), testing::ElementsAre(testing::FloatEq(before[0] + bonus), before[1], before[2]));
}

// Modifiers are renewed at 0.5 seconds and read at 1.2. The renewed slowdown has already ended, so
// it kept its first deadline, while the critical bonus lasts until 1.5. Its two steps of 0.2 are
// held to the limit of 0.3 given as the last argument.
TEST_F(UnitTest, TimedModifiersRunOutThroughASkillAttack) {
  const auto hero = Join(mine, ZhouYu);
  hero->SetStrengthenDamagePer(2, 1);
  hero->SetMoveSpeedDown(0.5F, 1);
  hero->SetVertigoTime(1);
  hero->AddPassiveSkillCrit(0.2F, 1, 0.3F);
  RunSeconds(0.5F);
  hero->AddPassiveSkillCrit(0.2F, 1, 0.3F);
  hero->SetMoveSpeedDown(0.5F, 1);
  hero->SkillAttack("skill_1", 0.3F);
  RunSeconds(0.7F);
  EXPECT_EQ(hero->strengthenDamagePer, 1);
  EXPECT_EQ(hero->moveSpeedDown, 0);
  EXPECT_FALSE(hero->GetNode().Find("xuanyunFXObj")->IsActive());
  EXPECT_EQ(hero->passiveSkillAddCritP, 0.3F);
  RunSeconds(0.5F);
  EXPECT_EQ(hero->passiveSkillAddCritP, 0);
}

// A skill's pose does not hold up the attack cycle: a strike that the team grants meanwhile is taken at once.
TEST_F(UnitTest, AUnitInASkillsPoseStillTakesTheStrikesItIsGranted) {
  Join(theirs);
  const auto hero = Join(mine, ZhouYu);
  hero->SkillAttack("skill_1", 1.5F);
  LetStrike(hero);
  RunSeconds(0.2F);
  // A cleared canAttack shows that the strike was taken, well before the pose of 1.5 seconds was
  // over.
  EXPECT_FALSE(hero->canAttack);
  EXPECT_TRUE(hero->currentTarget);
  RunSeconds(1.5F);
  EXPECT_EQ(hero->characterState, CharacterState::IDLE);
}

TEST_F(UnitTest, APooledUnitBringsNothingOfItsLastLife) {
  Join(theirs);
  const auto first = Join(theirs);
  // Sixty seconds each, so these effects are still running when the unit dies and is pooled.
  first->SetStrengthenDamagePer(3, 60);
  first->PlaySpeedUp(60);
  first->SetVertigoTime(60);
  Kill(first, nullptr);
  RunSeconds(2);
  Pools::Return(first->GetNode());

  const auto second = Join(theirs, DaMa);
  // The pool must give back the same object, even for another kind of unit, or the checks below
  // prove nothing.
  ASSERT_EQ(second, first);
  EXPECT_EQ(second->GetDamage(), second->damage);
  EXPECT_FALSE(second->GetVertigo());
  EXPECT_EQ(second->GetNode().Find("bodyEffects")->ChildCount(), 0);
  Kill(second, nullptr);
  RunSeconds(1);
  // A second after its own death the body must still be visible, with no hide carried over from
  // the earlier life.
  EXPECT_TRUE(second->modeObj->IsActiveInHierarchy());
}

}  // namespace
}  // namespace game
