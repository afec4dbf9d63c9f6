/*
 * Casts hero and follower skills in a small skirmish and checks what they do, how long they hold
 * the caster and what they leave behind. SkillTest sets the scene, and kCasts holds one Cast per
 * trigger, with the moment to look and a check to run then. EveryTrigger feeds that table through
 * two tests: one follows a cast to its end, the other cuts casts short by pooling the caster and
 * then times a whole one. The remaining tests cover what the table cannot: saved levels, zones,
 * computer heroes, skill scripts and the two kinds of button. Damage is measured in multiples of
 * the hero's base damage, so the figures do not depend on his stats.
 */
#include "engine/nav/NavAgent.h"
#include "engine/ui/Joystick.h"
#include "game/battle/skills/HeroSkillBtn.h"
#include "game/battle/skills/HeroSkillRow.h"
#include "game/battle/skills/SkillBtn.h"
#include "game/battle/skills/SkillInstance.h"
#include "game/battle/units/SkirmishTest.h"
#include "game/player/records/SharedRecords.h"

namespace game {
namespace {

using enum CharacterProfession;
using testing::AnyOf;

/// A hero and a follower, with one enemy in front of them, one behind and one far away.
class SkillTest : public SkirmishTest {
 public:
  SkillTest() {
    // The team's factor would otherwise scale what its units do to the enemy and distort the
    // counts of Blows.
    mine->damageX = 0;
    mine->heroCharacter = hero;
    // A rate below zero keeps chance critical blows out of the expected figures.
    hero->CritRate = -1;
    RunFrames();
  }

  using SkirmishTest::kAmpleLife;
  using SkirmishTest::mine;
  using SkirmishTest::RunSeconds;
  using SkirmishTest::theirs;
  using SkirmishTest::Wounds;

  // Divides by the base damage and not by GetDamage(), so a damage bonus shows up as more blows. A
  // skill that strikes for 2.6 times the damage reads as 2.6.
  float Blows(const Ref<Character>& unit) const { return Wounds(unit) / hero->damage; }
  /// The share of its life that a unit has left.
  static float Left(const Ref<Character>& unit) { return unit->life / unit->maxLife; }
  // Reads 1 without a bonus, and 1.3 with thirty percent added.
  float DamageFactor() const { return hero->GetDamage() / hero->damage; }

  // The units join in the order of these fields, before the constructor's body runs, so the body
  // can already use hero. Sturdy leaves a unit with kAmpleLife, enough to survive the skills and
  // still be measured.
  Ref<Character> hero = Sturdy(Join(mine, GuanYu));
  Ref<Character> ally = Sturdy(Join(mine, ZuiHan, {1, 0, 1}));
  Ref<Character> front = Sturdy(Join(theirs));
  Ref<Character> behind = Sturdy(Join(theirs, ZuiHan, {1, 0, -8}));
  Ref<Character> far = Sturdy(Join(theirs, ZuiHan, {15, 0, 0}));
};

/// What one trigger does at level 1 of its first row, checked `after` seconds, and how long it `lasts`.
struct Cast {
  // Matched against the SkillName column by SkillIdOf, and also used as the name of the test
  // instance, so it has to be unique and made of letters, digits and underscores.
  const char* trigger;
  float after;
  // Seconds until the caster may use a skill again, not the life of the effect: a kInstant skill
  // can still have effects in the field after the caster is free.
  float lasts;
  std::function<void(SkillTest&)> check;
};

// GoogleTest finds this by its name and argument type, and then prints the trigger in place of the
// raw bytes of the struct.
void PrintTo(const Cast& cast, std::ostream* out) { *out << cast.trigger; }

// kForever also caps the wait in the timing test, so a skill that does not end is measured at just
// this value.
constexpr float kInstant = 0, kForever = 30;

// The closure copies its arguments, because it is kept in kCasts long after this call has
// returned.
auto Strikes(float blows, bool allRound) {
  return [=](SkillTest& t) {
    EXPECT_NEAR(t.Blows(t.front), blows, 0.01);
    EXPECT_NEAR(t.Blows(t.behind), allRound ? blows : 0, 0.01);
  };
}

auto WearsDown(float share, int strikes) {
  return [=](SkillTest& t) {
    for (const auto& enemy : {t.front, t.behind}) EXPECT_NEAR(t.Left(enemy), std::pow(1 - share, strikes), 0.001);
  };
}

// Calls Attack directly, without waiting for leave to strike. Four blows and two splashes, each
// worth one blow, make the 6 expected at the end.
void CheckSplash(SkillTest& t) {
  EXPECT_FLOAT_EQ(t.mine->moveSpeedUp, 1.2F);
  t.hero->currentTarget = t.front;
  for (int blow = 0; blow < 4; ++blow) {
    t.hero->Attack();
    t.RunSeconds(0.2F);
  }
  // The second and the third blow splash.
  EXPECT_NEAR(t.Blows(t.front), 6, 0.01);
}

// The bonus depends on how many entries AIWarnTeam has: none gives 1, one gives 1.1, two give 1
// again. The time run after each change lets the skill notice the new list.
void CheckAura(SkillTest& t) {
  EXPECT_EQ(t.DamageFactor(), 1);
  t.mine->AIWarnTeam = {t.theirs};
  t.RunSeconds(0.6F);
  EXPECT_FLOAT_EQ(t.DamageFactor(), 1.1F);
  t.mine->AIWarnTeam = {t.theirs, t.theirs};
  t.RunSeconds(0.6F);
  EXPECT_EQ(t.DamageFactor(), 1);
}

// The hero starts at the origin and ends about 10 units ahead. The joystick must already be
// enabled here, although the skill itself goes on for 4 seconds.
void CheckDash(SkillTest& t) {
  EXPECT_NEAR(t.mine->Position().z, 10, 0.7);
  EXPECT_FLOAT_EQ(t.DamageFactor(), 1.3F);
  EXPECT_TRUE(GameView::Instance->joystick->IsEnabled());
}

// Covers both sides of the reach: the enemies in front and behind are stunned, while the ally and
// the distant enemy are not.
void CheckStun(SkillTest& t) {
  EXPECT_TRUE(t.front->GetVertigo() && t.behind->GetVertigo());
  EXPECT_FALSE(t.ally->GetVertigo() || t.far->GetVertigo());
}

// A check may cast again or alter the units, but what it starts has to be over within the ten
// seconds that follow, since ExpectNothingLeft then looks at the same scene.
const std::vector<Cast> kCasts = {
    {"Skill_DW_1", 0.1F, kInstant, Strikes(2, true)},
    {"Skill_LB_1", 0.9F, kInstant, Strikes(2.6F, false)},
    {"Skill_ZhaoYun_1", 0.3F, kInstant, Strikes(2.5F, false)},
    {"Skill_GuanYu_1", 0.1F, kInstant, Strikes(2.6F, false)},
    {"Skill_XiaoQiao_3", 0.1F, kInstant, Strikes(2.1F, false)},
    {"Skill_SiMaYi_3", 1, kInstant, [](SkillTest& t) { Strikes(2, true)(t), CheckStun(t); }},
    {"Skill_SiMaYi_1", 2.5F, 5.5F, WearsDown(0.12F, 2)},
    {"Skill_XiaoQiao_1", 2.5F, 4.5F, WearsDown(0.12F, 2)},
    {"Skill_ZGL_1", 2.5F, 5.5F, WearsDown(0.14F, 2)},
    {"Skill_ZhouYu_1", 2.5F, 4.5F, WearsDown(0.15F, 2)},
    {"Skill_GuanYu_4", 1, kInstant, WearsDown(0.6F, 1)},
    {"Skill_DC_1", 0.8F, 1,
     [](SkillTest& t) {
       // The burn takes about three tenths of the life of the enemy in front, with a wide
       // tolerance, and leaves the one behind untouched.
       EXPECT_NEAR(t.Left(t.front), 0.7, 0.05);
       EXPECT_EQ(t.Left(t.behind), 1);
     }},
    {"Skill_GuanYu_3", 0.1F, 8, CheckSplash},
    {"Skill_LB_2", 0.6F, kForever, CheckAura},
    {"Skill_LB_3", 0.7F, 4, CheckDash},
    {"Skill_DW_3", 4.8F, kInstant, [](SkillTest& t) { EXPECT_FLOAT_EQ(t.mine->moveSpeedUp, 1.3F); }},
    {"Skill_ZhaoYun_2", 1, 6,
     [](SkillTest& t) {
       EXPECT_FLOAT_EQ(t.mine->moveSpeedUp, 1.2F);
       EXPECT_FLOAT_EQ(t.mine->skillAddAttackSpeed, 0.2F);
     }},
    {"Skill_CaoCao_1", 1, 6, [](SkillTest& t) { EXPECT_FLOAT_EQ(t.mine->huixue, 0.2F); }},
    {"Skill_CaoCao_3", 1, kInstant,
     [](SkillTest& t) {
       // The first cast costs a fifth of the hero's life. At half life, casting 6002 costs
       // nothing, and the attack speed reads 0.2 rather than a sum with the earlier 0.35.
       EXPECT_FLOAT_EQ(t.Left(t.hero), 0.8F);
       EXPECT_FLOAT_EQ(t.mine->skillAddAttackSpeed, 0.35F);
       t.hero->life = t.kAmpleLife / 2;
       t.hero->UseSkill(6002);
       t.RunSeconds(0.1F);
       EXPECT_FLOAT_EQ(t.Left(t.hero), 0.5F);
       EXPECT_FLOAT_EQ(t.mine->skillAddAttackSpeed, 0.2F);
     }},
    {"Skill_DC_3", 2.8F, kInstant,
     [](SkillTest& t) { EXPECT_TRUE(t.mine->GetWudi(t.hero) && !t.mine->GetWudi(t.ally)); }},
    {"Skill_ZhaoYun_3", 2.3F, kInstant,
     [](SkillTest& t) { EXPECT_TRUE(t.mine->GetWudi(t.hero) && t.mine->GetWudi(t.ally)); }},
    {"Skill_GuanYu_2", 2.8F, kInstant, [](SkillTest& t) { EXPECT_FLOAT_EQ(t.hero->passiveSkillAddCritP, 0.1F); }},
    {"Skill_ZhouYu_3", 5.8F, kInstant, [](SkillTest& t) { EXPECT_THAT(t.DamageFactor(), AnyOf(1.5F, 2.5F)); }},
    {"Skill_ZGL_2", 0.1F, kInstant,
     [](SkillTest& t) {
       EXPECT_FLOAT_EQ(t.DamageFactor(), 1.05F);
       // Ten casts at 0.05 each would come to 1.5, so the 1.3 below shows that the bonus stops
       // growing at 0.3.
       for (int use = 0; use < 9; ++use) t.hero->UseSkill(20001);
       t.RunSeconds(1);
       EXPECT_FLOAT_EQ(t.DamageFactor(), 1.3F);
       t.hero->passiveSkillAddDamageP = 0;
     }},
    // Whom it calls is up to the scene; see TheCallToArmsBringsFreeUnitsToAMatch.
    {"Skill_ZGL_3", 0.5F, kInstant, [](SkillTest& t) { EXPECT_EQ(t.hero->characterState, CharacterState::ATTACK); }},
    {"Skill_xb_1", 0.1F, kInstant,
     [](SkillTest& t) {
       // Skill_BackHurt may refuse, so the loop below repeats the call until it returns true. The
       // hit of 10 then costs the enemy 200.
       t.ally->level = 99;
       t.front->profession = DaMa;
       while (!t.ally->Skill_BackHurt(t.front, 10)) continue;
       t.RunSeconds(0.1F);
       EXPECT_NEAR(t.Wounds(t.front), 200, 0.1);
     }},
    {"Skill_xb_2", 2.6F, 3.3F, [](SkillTest& t) { EXPECT_NEAR(t.Blows(t.front), 60, 0.01); }},
    {"Skill_xb_3", 0.15F, 0.1F, [](SkillTest& t) { EXPECT_GT(t.hero->Position().z, 2); }},
    {"Skill_xb_4", 1, 0.3F,
     [](SkillTest& t) {
       // This skill slows without hurting, so the absence of wounds is checked along with the
       // slowdown.
       EXPECT_FLOAT_EQ(t.front->moveSpeedDown, 0.2F);
       EXPECT_EQ(t.Wounds(t.front), 0);
     }},
    {"Skill_xb_5", 0.5F, 3, CheckStun},
};

// Triggers without a row in the table belong to followers, and their ids are counted from the last
// character of the name: Skill_xb_3 gives kFirstFollowerSkill + 2. The name must therefore end in
// a digit from 1 up; an unknown name takes the same path instead of failing here.
int SkillIdOf(std::string_view trigger) {
  for (const auto& row : DataHeroSkill::Rows()) {
    if (row[HeroSkillType::SkillName] == trigger) return row.Int(HeroSkillType::SkillID);
  }
  return SkillSystem::kFirstFollowerSkill + trigger.back() - '1';
}

class EveryTrigger : public SkillTest, public testing::WithParamInterface<Cast> {
 protected:
  // Kept void because ASSERT_TRUE returns from the function it stands in without a value.
  void CastIt() {
    // A target, but no leave to strike it.
    hero->currentTarget = front;
    ASSERT_TRUE(hero->UseSkill(SkillIdOf(GetParam().trigger)));
  }

  // Gathers the traces a skill could leave on the caster, his team, the field and the controls. It
  // holds both after a skill has run out and after it was cut short.
  void ExpectNothingLeft() {
    EXPECT_TRUE(hero->IsCanUseSkill());
    EXPECT_EQ(EffectsInField(), 0);
    EXPECT_EQ(hero->GetNode().Find("bodyEffects")->ChildCount(), 0);
    EXPECT_EQ(mine->GetSkillAddDamage(ally), 0);
    EXPECT_EQ(hero->strengthenDamagePer, 1);
    EXPECT_EQ(hero->strengthenAttackCount, 0);
    EXPECT_TRUE(GameView::Instance->joystick->IsEnabled() && mine->m_Agent->IsEnabled());
  }
};

// The ally and the distant enemy must be unhurt whatever the skill. The ten seconds at the end
// outlast the longest limited skill, which takes 8; a kForever skill is still running by then, so
// the test stops before looking for leftovers.
TEST_P(EveryTrigger, DoesWhatItsRowSaysToThoseInReach) {
  CastIt();
  RunSeconds(GetParam().after);
  GetParam().check(*this);
  EXPECT_EQ(Wounds(ally), 0);
  EXPECT_EQ(Wounds(far), 0);
  if (GetParam().lasts == kForever) return;
  RunSeconds(10);
  ExpectNothingLeft();
}

TEST_P(EveryTrigger, EndsWithAPooledCasterAndLastsItsFullTimeWhenCastAgain) {
  // The pool hands out the instance that was cut short at the third cast.
  for (int round = 0; round < 2; ++round) {
    CastIt();
    RunSeconds(0.3F);
    // The hero leaves his team before his node goes back to the pool, in the middle of a skill for
    // those that last longer than 0.3 seconds.
    mine->RemoveCharacter(hero);
    Pools::Return(hero->GetNode());
    // The pool has to return the same object. Otherwise the hero field would still point to the
    // pooled unit, and the checks below would say nothing about the one that joined.
    ASSERT_EQ(Sturdy(Join(mine, GuanYu)), hero);
    RunSeconds(10);
    ExpectNothingLeft();
  }
  // Some skills move their caster, so he is put back at the origin before the cast that is timed.
  hero->GetNode().SetPosition(Vec3(0));
  const float start = Time::Now();
  CastIt();
  while (!hero->IsCanUseSkill() && Time::Now() - start < kForever) RunFrames();
  EXPECT_NEAR(Time::Now() - start, GetParam().lasts, 0.2);
}

INSTANTIATE_TEST_SUITE_P(Skills, EveryTrigger, testing::ValuesIn(kCasts),
                         [](const auto& each) { return each.param.trigger; });

// The table must name each registered trigger exactly once, so registering a new one fails here
// until it gets a Cast.
TEST_F(SkillTest, TheCastsCoverEveryTriggerAndEveryRowCastsAtItsHighestLevel) {
  List<std::string> covered;
  for (const Cast& cast : kCasts) covered.push_back(cast.trigger);
  EXPECT_THAT(covered, testing::UnorderedElementsAreArray(SkillTriggerMgr::TypeNames()));

  // The levels are saved first and the skill system is then reset and initialised again, so that
  // the skills are built at level 10. Skill 1000 then strikes for 3.8 blows, against 2 in the
  // button test, which leaves the level alone.
  for (const auto& row : DataHeroSkill::Rows()) saved::HeroSkillLevel(row.Int(HeroSkillType::SkillID)).Set(10);
  SkillSystem::Instance().Reset();
  SkillSystem::Instance().InitSkill();
  hero->UseSkill(1000);
  RunFrames();
  EXPECT_NEAR(Blows(front), 3.8, 0.01);
  for (const auto& row : DataHeroSkill::Rows()) {
    // Bonus rows need no Cast, yet UseSkill must accept their ids like the others.
    EXPECT_TRUE(SkillTypeOf(row) == SkillType::Bonus || covered.Contains(row[HeroSkillType::SkillName])) << row.Key();
    EXPECT_TRUE(hero->UseSkill(row.Int(HeroSkillType::SkillID)));
    RunSeconds(0.2F);
  }
  EXPECT_FALSE(hero->UseSkill(12345));
}

TEST_F(SkillTest, AZoneSparesWhoeverHasLeftItOrChangedSides) {
  hero->UseSkill(7000);
  RunSeconds(0.3F);
  behind->GetNode().SetPosition({0, 0, -30});
  // The follow target moves along with the unit, which would otherwise run back to its place
  // inside the zone.
  behind->followTarget->SetPosition({0, 0, -30});
  // One kill already counted makes the next the second, and a second kill brings the victim over
  // to the killers. The front enemy thus joins with full life, and the zone must not touch it
  // afterwards.
  mine->killCharacterNum = 1;
  front->Hit(kAmpleLife, nullptr, mine);
  RunSeconds(3);
  EXPECT_EQ(Wounds(behind), 0);
  EXPECT_EQ(Wounds(front), 0);
}

// The strike falls between 0.5 and 0.7 seconds after the cast and the effect goes between 1.5 and
// 1.7. Life is read again at the end to show that the flood struck just once: 0.4 is left, not
// 0.16.
TEST_F(SkillTest, TheFloodLeavesItsCasterFreeAtOnceAndStillStrikesAsHeLandsAndDrainsAway) {
  ASSERT_TRUE(hero->UseSkill(SkillIdOf("Skill_GuanYu_4")));
  RunFrames();
  EXPECT_TRUE(hero->IsCanUseSkill());
  RunSeconds(0.5F);
  EXPECT_EQ(Wounds(front), 0);
  RunSeconds(0.2F);
  EXPECT_NEAR(Left(front), 0.4, 0.001);
  RunSeconds(0.8F);
  EXPECT_GT(EffectsInField(), 0);
  RunSeconds(0.2F);
  EXPECT_EQ(EffectsInField(), 0);
  EXPECT_NEAR(Left(front), 0.4, 0.001);
}

TEST_F(SkillTest, AGiantOfItsSkillLevelSometimesStampsInPlaceOfItsBlow) {
  const auto giant = Join(mine, Giant);
  // No frames run between the blows, so a call that leaves the target's life unchanged is counted
  // as a stamp in place of a blow.
  const auto stamps = [&] {
    int count = 0;
    giant->currentTarget = front;
    for (int blow = 0; blow < 200; ++blow) {
      const float life = front->life;
      giant->Attack();
      count += front->life == life ? 1 : 0;
    }
    return count;
  };
  EXPECT_EQ(stamps(), 0);
  giant->level = 20;
  // Stamps come by chance. Thirty in 200 is a rate of 0.15 with a standard deviation of about 5,
  // so a margin of 15 is some three deviations and rarely fails by luck.
  EXPECT_NEAR(stamps(), 30, 15);
}

// A hero has no skill to cast before InitSkill, and the player's hero declines even after it. The
// refusal at 8.8 seconds and the cast at 9.1 place the cooldown at about 9 seconds.
TEST_F(SkillTest, AComputerHeroCastsItsOpenSkillsWhenTheyAreReadyAndThePlayersNeverDoes) {
  const auto rival = Join(theirs, ZhaoYun);
  EXPECT_FALSE(rival->UseAttackSkill());
  rival->InitSkill();
  hero->InitSkill();
  EXPECT_FALSE(hero->UseAttackSkill());
  EXPECT_EQ(theirs->heroSkill->skillID, 4000);
  EXPECT_TRUE(rival->UseAttackSkill());
  RunSeconds(8.8F);
  EXPECT_FALSE(rival->UseAttackSkill());
  RunSeconds(0.3F);
  EXPECT_TRUE(rival->UseAttackSkill());
}

// The script defines skill 7 with the same trigger twice, once with stray spaces. One use fires
// both, 2 + 2 = 4 blows. The malformed scripts lack brackets, an id, a numeric id or a known
// trigger, and each must throw Error instead of returning false as the empty script does.
TEST_F(SkillTest, AScriptBuildsSkillsAndNamesItsMistakes) {
  SkillSystem& system = SkillSystem::Instance();
  EXPECT_FALSE(system.LoadSkill(""));
  EXPECT_TRUE(
      system.LoadSkill("// two blows\nskill(7)\nSkill_DW_1(A1000)\n{\n Skill_DW_1( A1000 )\nSkill_DW_1(A1000)\n}"));
  hero->UseSkill(7);
  RunFrames();
  EXPECT_NEAR(Blows(front), 4, 0.01);
  for (const char* script : {"skill 8", "skill()", "skill(x)", "skill(8)\n{\nNoSuch(1)"}) {
    EXPECT_THROW(system.LoadSkill(script), Error) << script;
  }
}

TEST_F(SkillTest, AButtonCastsOnATapAndThenWaitsOutItsCooldown) {
  const auto button = Build("<SkillButton/>", GameView::Instance->rectCanvas)->Get<SkillBtn>();
  const auto overlay = button->GetNode().Find("skillCD");
  const auto tap = [&] {
    for (const auto action : {PointerAction::Down, PointerAction::Up, PointerAction::Click}) {
      SendPointerEvent(button, action, {});
    }
    RunFrames();
  };
  button->InitSkill(1000);
  // Without a hero to cast, a tap must not start the cooldown.
  mine->heroCharacter = nullptr;
  tap();
  EXPECT_FALSE(overlay->IsActive());

  mine->heroCharacter = hero;
  tap();
  RunSeconds(4);
  tap();
  // Still 2, so the second tap did nothing. A little over 4 seconds of a 10 second cooldown have
  // passed, hence the 5.9 shown; taking off 6 overshoots that and must end the cooldown cleanly.
  EXPECT_NEAR(Blows(front), 2, 0.01);
  EXPECT_EQ(overlay->GetInChildren<Text>()->GetText(), "5.9");
  button->ReduceLeftTime(6);
  RunFrames();
  EXPECT_FALSE(overlay->IsActive());
  tap();
  EXPECT_NEAR(Blows(front), 4, 0.01);
}

TEST_F(SkillTest, TheHerosButtonMirrorsItsCooldown) {
  const auto button = Build("<HeroSkillButton/>", GameView::Instance->rectCanvas)->Get<HeroSkillBtn>();
  // The skill is initialised first because the button is then given the team's heroSkill.
  hero->InitSkill();
  button->InitSkill(hero, mine->heroSkill);
  for (int press = 0; press < 2; ++press) {
    button->UseSkill();
    RunSeconds(4);
    EXPECT_TRUE(button->GetNode().Find("cdIcon")->IsActive());
  }
  // One strike of 2.6 from two presses: the second came during the cooldown and was refused. The
  // icon still shows after about 8 seconds and is gone after 10.1, so the refused press did not
  // restart the wait.
  EXPECT_NEAR(Blows(front), 2.6, 0.01);
  RunSeconds(2.1F);
  EXPECT_FALSE(button->GetNode().Find("cdIcon")->IsActive());
}

}  // namespace
}  // namespace game
