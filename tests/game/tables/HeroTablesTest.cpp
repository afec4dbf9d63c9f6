/*
 * Checks that the hero, skill and equipment tables fit one another and the rules of levelling.
 * Most tests run a lambda through `ForEachRow`, collect counts across the rows where needed, and
 * judge those after the walk. A skill's numbers depend on its trigger, so `ShapeOf` says how many
 * are expected and `ExpectSkillFigures` applies that to the row.
 */
#include <set>

#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/SkillTables.h"
#include "game/tables/TableChecks.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using namespace testing;

using HeroTablesTest = EngineTest;

TEST_F(HeroTablesTest, HeroesHaveFiguresBondsAndEveryQuality) {
  using enum HeroConfigType;
  std::map<int, int> ordinaryByQuality;
  ForEachRow<DataHeroConfig>([&](const auto& row) {
    EXPECT_THAT(row.Int(Quality), Between(1, 3));
    // Position counts from 0, so this takes in the first ten rows, which must be the ordinary
    // heroes.
    if (row.Position() < kOrdinaryHeroes) ++ordinaryByQuality[row.Int(Quality)];
    for (const auto column : ColumnsBetween(Damage, Gold)) EXPECT_GT(row.Float(column), 0);
    EXPECT_GT(row.Int(Price), 0);
    for (const auto& bond : row.Items(FettersId)) EXPECT_TRUE(DataFetters::HasRow(bond)) << bond;
    // The attack table has a column for each hero, one further on than the hero's position: the
    // first hero reads column 1. Changing a hero's damage therefore means updating that table as
    // well.
    EXPECT_EQ(row.Float(Damage), DataHeroAttack::Row(1).Float(static_cast<HeroAttackType>(row.Position() + 1)))
        << "the generated tables are out of date";
  });
  // Qualities outside 1 to 3 are refused above, so three entries mean that each quality occurs.
  EXPECT_EQ(ordinaryByQuality.size(), 3U);
  EXPECT_GE(ordinaryByQuality[3], 4) << "the merge gift offers four";
}

TEST_F(HeroTablesTest, EveryHeroStepIsExactlyOneOfCoinsBreakAndStar) {
  using enum HeroUpgradeType;
  for (int level = 2; level <= kMaxHeroLevel; ++level) {
    SCOPED_TRACE(level);
    const auto row = DataHeroUpgrade::Row(level);
    // An empty cell, not a zero, says that the step needs no star; the same goes for the break
    // below.
    const bool isStar = !row[DebrisNum].empty();
    const bool isBreak = !row[CDTime].empty();
    // The three conditions add up as 0 or 1. A step that asks for both a star and coins gives 2
    // and fails, as does one that asks for nothing.
    EXPECT_EQ(isStar + isBreak + (row.Int(CoinNum) > 0), 1);
    if (isStar) EXPECT_TRUE(row.Int(DebrisNum) > 0 && level > 300) << "stars are reset up to level 300";
    if (isBreak) EXPECT_TRUE(row.Int(CDTime) > 0 && row.Int(GemNum) > 0);
  }
  for (int level = 2; level <= 15; ++level) EXPECT_GT(DataHeroLevel::Row(level).Int(HeroLevelType::DebrisDW), 0);
  ForEachRow<DataHeroStage>([](const auto& row) {
    // Stages run from 1 to 5 and start again: position 4 is stage 5 and position 5 is stage 1.
    EXPECT_EQ(row.Int(HeroStageType::Stage), row.Position() % 5 + 1);
    EXPECT_THAT(row.Int(HeroStageType::UnlockLevel), Between(1, kMaxHeroLevel));
    EXPECT_GT(row.Int(HeroStageType::Debris), 0);
  });
}

/// How many numbers a trigger reads from `SkillStr` and from a level cell, and what the first fixed one must exceed.
struct TriggerShape {
  // Several triggers share one shape; their names are separated by spaces and lack the `Skill_` in
  // front.
  std::string names;
  size_t fixed = 1;
  size_t perLevel = 1;
  float firstAbove = 0;
};

TriggerShape ShapeOf(const std::string& trigger) {
  // Numbers left out keep the defaults: one fixed number above 0 and one for each level.
  // `Skill_DC_1`, for instance, needs a fixed number above 0.2.
  static const TriggerShape shapes[] = {
      {"DW_1 DW_3 LB_1 ZhaoYun_1 ZhaoYun_2 XiaoQiao_3 GuanYu_1 GuanYu_2 CaoCao_1 ZGL_2"},
      {"DC_1", 1, 1, 0.2F},
      {"ZGL_1 SiMaYi_1 XiaoQiao_1 ZhouYu_1", 1, 1, 1},
      {"LB_2 DC_3 ZhaoYun_3 ZGL_3", 0, 1},
      {"LB_3 GuanYu_4", 0, 2},
      {"GuanYu_3 SiMaYi_3", 1, 2},
      {"ZhouYu_3", 2, 2},
      {"CaoCao_3", 3, 2}};
  for (const auto& shape : shapes) {
    for (const auto& name : Words(shape.names)) {
      if ("Skill_" + name == trigger) return shape;
    }
  }
  // A new trigger has to be entered in the list above before a skill may use it.
  Fail("There is no trigger " + trigger);
}

void ExpectSkillFigures(const DataHeroSkill::RowType& row) {
  using enum HeroSkillType;
  const bool isBonus = row.Int(TypeIndex) == 2;
  // Skills of type 2 name no trigger, so their shape is given here: no fixed numbers and one for
  // each level.
  const TriggerShape shape = isBonus ? TriggerShape{"", 0, 1} : ShapeOf(row[SkillName]);
  // The level cells of this skill hold a second number, its cooldown, whatever its trigger's shape
  // says.
  const bool carriesCooldown = row.Key() == "A5000";
  if (isBonus) EXPECT_THAT(row.Int(BuffType), Between(1, 5));
  // Without this condition, a shape with no fixed numbers would go on to read the first entry of a
  // list that may be empty.
  if (shape.fixed > 0) {
    EXPECT_THAT(row.Floats(SkillStr), SizeIs(shape.fixed));
    EXPECT_GT(row.Floats(SkillStr)[0], shape.firstAbove);
  }
  for (const auto column : ColumnsBetween(SkillLevel1, SkillLevel10)) {
    const auto figures = row.Floats(column);
    EXPECT_THAT(figures, AllOf(SizeIs(carriesCooldown ? 2 : shape.perLevel), Each(Gt(0))));
    if (carriesCooldown) EXPECT_GT(row.Ints(column)[1], 0);
    // A description shows a figure below 1 as a percentage.
    EXPECT_EQ(Contains(row[DesTxt], "{0}%"), figures[0] < 1);
  }
  // Four arguments fill the places {0} to {3}.
  EXPECT_NO_THROW(Format(row[DesTxt], 1, 2, 3, 4));
}

TEST_F(HeroTablesTest, SkillsBelongToTheirHeroesAndFitTheirTriggers) {
  using enum HeroSkillType;
  std::map<int, int> activeByHero;
  ForEachRow<DataHeroSkill>([&](const auto& row) {
    const int id = row.Int(SkillID);
    EXPECT_EQ(Str("A", id), row.Key());
    // Two numbering schemes meet here: 3002 belongs to hero 3 + 4 = 7, and 20010 to hero 1 + 15 =
    // 16.
    EXPECT_EQ(row.Int(CharacterID), id < 20000 ? id / 1000 + 4 : (id - 20000) / 10 + 15);
    EXPECT_THAT(row.Int(TypeIndex), Between(1, 4));
    if (row.Int(TypeIndex) == 1) EXPECT_LE(++activeByHero[row.Int(CharacterID)], 3) << "there are three buttons";
    EXPECT_GE(row.Int(CDTime), 0);
    EXPECT_THAT(row.Int(UnlockLevel), Between(1, kMaxHeroLevel));
    EXPECT_THAT(row.Int(UnlockStage), Between(0, 3));
    // This holds both ways: skills with an index up to 2 need a price row, and the others must not
    // have one.
    EXPECT_EQ(row.Int(Index) <= 2, DataSkillLevel::HasRow(id));
    ExpectSkillFigures(row);
  });
}

TEST_F(HeroTablesTest, SkillsCostTheStonesThatTheDefenceModeDrops) {
  using enum SkillLevelType;
  ForEachRow<DataSkillLevel>([](const auto& row) {
    EXPECT_THAT(row[ItemID], AnyOf("A1010", "A1011", "A1012"));
    for (const auto column : ColumnsBetween(ItemNum2, ItemNum10)) EXPECT_GT(row.Int(column), 0);
    for (const auto column : ColumnsBetween(CoinsNum2, CoinsNum10)) EXPECT_GT(row.Int(column), 0);
  });
  ForEachRow<DataSkillStoneProbability>([](const auto& row) {
    EXPECT_EQ(row[SkillStoneProbabilityType::ItemID], "A1010|A1011|A1012");
    EXPECT_THAT(row.Ints(SkillStoneProbabilityType::Count), AllOf(SizeIs(3), Each(Gt(0))));
    EXPECT_THAT(row.Ints(SkillStoneProbabilityType::Weight), SizeIs(3));
    // Single weights may be 0, but not all three.
    ExpectWeights(row.Ints(SkillStoneProbabilityType::Weight), 3);
  });
}

void ExpectEquipmentFigures(const DataConfigEquip::RowType& row) {
  using enum ConfigEquipType;
  for (const auto column : ColumnsBetween(ExclusiveAttack, ReceveryUp)) EXPECT_GE(row.Float(column), 0);
  const bool isExclusive = row.Int(ExclusiveID) > 0;
  if (isExclusive) EXPECT_TRUE(row[Type] == "1" && DataHeroConfig::HasRow(row.Int(ExclusiveID)));
  if (isExclusive || row.Int(SuitID) >= 2) EXPECT_THAT(row[SuitInfo], HasSubstr("#%"));
  EXPECT_THAT(row[Info], HasSubstr("#%"));
  // Slots 1 and 4 must add attack, the other two life.
  EXPECT_GT(row.Float(row[Type] == "1" || row[Type] == "4" ? Attack : Life), 0);
  // Speed must stay below 1 after twenty raises: 0.1 with raises of 0.04 reaches 0.9 and passes,
  // while raises of 0.05 reach 1.1.
  EXPECT_LT(row.Float(Speed) + 20 * row.Float(SpeedUp), 1);
  EXPECT_GT(row.Int(LevelUpEquip), 0);
}

TEST_F(HeroTablesTest, EquipmentOfEverySlotAndQualityCanBeLevelledAndStagedUp) {
  using enum ConfigEquipType;
  std::set<std::pair<int, int>> obtainable;
  ForEachRow<DataConfigEquip>([&](const auto& row) {
    ExpectEquipmentFigures(row);
    EXPECT_THAT(row[Type], AnyOf("1", "2", "3", "4"));
    EXPECT_THAT(row[Quality], AnyOf("0", "1", "2", "3"));
    // A piece counts as obtainable if it has a level row, the same test that `IsObtainable` makes.
    if (DataEquipLevel::HasRow(row.Key())) obtainable.emplace(row.Int(Type), row.Int(Quality));
    if (row[Quality] == "3") return;
    // Ids start at 1 and positions at 0, so `+ 2` names the following row: from position 0 that is
    // id 2. The pieces of a slot must therefore stand together in rising quality.
    const auto next = DataConfigEquip::Row(row.Position() + 2);
    EXPECT_TRUE(next[Type] == row[Type] && next.Int(Quality) == row.Int(Quality) + 1);
    EXPECT_TRUE(DataEquipLevel::HasRow(next.Key()));
  });
  // Four slots times four qualities.
  EXPECT_EQ(obtainable.size(), 16U);
  ForEachRow<DataEquipLevel>([](const auto& row) {
    for (const auto column : ColumnsBetween(EquipLevelType::level1, EquipLevelType::level20)) {
      EXPECT_GT(row.Int(column), 0);
    }
  });
}

TEST_F(HeroTablesTest, GiftedEquipmentIsWhatTheLobbyExpects) {
  using enum ConfigEquipType;
  List<int> starterSlots;
  for (const int id : {1, 12, 18, 24}) starterSlots.push_back(DataConfigEquip::Row(id).Int(Type));
  EXPECT_THAT(starterSlots, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(DataConfigEquip::Row(2)[Item], "宽刃斧");
  EXPECT_EQ(DataConfigEquip::Row(2)[Quality], "1");
}

}  // namespace
}  // namespace game
