#include <set>

#include "engine/render/SpriteLibrary.h"
#include "game/tables/DefenceTables.h"
#include "game/tables/DuelTables.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/MatchTables.h"
#include "game/tables/SkillTables.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Gt;
using testing::HasSubstr;
using testing::Le;
using testing::Lt;
using testing::SizeIs;

constexpr int kTeams = 12;
constexpr int kMaxHeroLevel = 600;
/// Line-ups keep to the ten ordinary heroes, the only ones that every mode can show.
constexpr int kOrdinaryHeroes = 10;

using BattleTablesTest = EngineTest;

auto Between(auto low, auto high) { return AllOf(Ge(low), Le(high)); }

/// Runs `check` on every row; a failure or a parse error names the row.
template <class Table>
void ForEachRow(const auto& check) {
  for (const auto& row : Table::Rows()) {
    SCOPED_TRACE(row.Key());
    EXPECT_NO_THROW(check(row));
  }
}

template <class Column>
List<Column> ColumnsBetween(Column first, Column last) {
  List<Column> columns;
  for (int value = ValueOf(first); value <= ValueOf(last); ++value) columns.push_back(static_cast<Column>(value));
  return columns;
}

void ExpectRange(const List<int>& range, int lowest, int highest) {
  ASSERT_THAT(range, AllOf(SizeIs(2), Each(Between(lowest, highest))));
  EXPECT_LE(range[0], range[1]);
}

void ExpectWeights(const List<int>& weights, size_t mostEntries) {
  EXPECT_THAT(weights, AllOf(SizeIs(Le(mostEntries)), Each(Ge(0))));
  EXPECT_GT(Sum(weights), 0);
}

TEST_F(BattleTablesTest, EveryFileHasExactlyItsSchemasColumnsAndRows) {
  for (const auto& name : TableRegistry::Names()) {
    SCOPED_TRACE(name);
    const auto entry = TableRegistry::Find(name);
    List<std::string> columns;
    for (const int value : entry.columns().Values()) columns.push_back(entry.columns().NameOf(value));

    const std::string text = Resources::LoadText(TableText::loadPath + name).value();
    const auto lines = Split(text, '\n');
    const auto& keys = entry.table().Keys();
    EXPECT_FALSE(Contains(text, "\r"));
    EXPECT_EQ(lines[0], Join(columns, ","));
    ASSERT_EQ(lines.Count(), keys.Count() + 3);
    for (int row = 0; row < keys.Count(); ++row) {
      const auto cells = Split(lines[row + 2], ',');
      ASSERT_EQ(cells.Count(), columns.Count()) << keys[row];
      ASSERT_EQ(cells[0], keys[row]);
    }
  }
}

TEST_F(BattleTablesTest, TheArenaStaysOpenAndReachesItsFinalRound) {
  using enum GameDataType;
  const auto row = DataGameData::Row("A");
  const auto steps = row.Floats(ScaleSize);
  float width = 200;
  for (const float step : steps) width -= step;
  const float lastSlideSeconds = steps.back() / (row.Float(ScaleSpeed) * 30);

  EXPECT_EQ(row[GameScaleBox], "1");
  EXPECT_GT(width, 4 * DataCarConfig::Row("C1").Float(CarConfigType::AttackRadius));
  EXPECT_LT(steps.Count() * row.Float(ScaleTime) + lastSlideSeconds, row.Int(GameTime));
  for (const auto column : {AddLife, AddDamage}) EXPECT_THAT(row.Floats(column), SizeIs(3));
  for (const auto column : {AIAttackNeedSoldlerP, Wide, High}) EXPECT_GT(row.Float(column), 0);
  for (const auto column : {AIAttackNeedSoldIerNum, UnLockShop, UnLockActivity, PKLevel}) {
    EXPECT_THAT(row.Int(column), Between(1, 100));
  }
  for (const auto column : ColumnsBetween(SoldierLevelTime_10, SoldierLevelTime_50)) EXPECT_GT(row.Int(column), 0);
  for (const auto column : ColumnsBetween(CarConfigType::MoveSpeed, CarConfigType::AttackRadius)) {
    EXPECT_GT(DataCarConfig::Row("C1").Float(column), 0);
  }
}

TEST_F(BattleTablesTest, EveryPlayerLevelSetsUpAMatchOfTwelve) {
  using enum ConfigLevelType;
  ForEachRow<DataConfigLevel>([](const auto& row) {
    // The first match reaches level 2, and no later one skips a level.
    const auto [fewestStars, mostStars] = row.Position() == 0 ? std::pair(6, 6) : std::pair(-1, 5);
    EXPECT_THAT(row.Ints(SortScores), AllOf(SizeIs(kTeams), Each(Between(fewestStars, mostStars))));
    EXPECT_THAT(row.Ints(AIProportion), AllOf(SizeIs(kTeams - 1), Each(Between(1, DataAI_A::RowCount()))));
    EXPECT_THAT(row.Floats(Buff), ElementsAre(Ge(0), AllOf(Ge(0), Lt(1))));
    EXPECT_GT(row.Float(SoldierInterval), 0);
    EXPECT_GT(row.Int(SoldierNum), 0);
    EXPECT_GT(row.Int(BaseCoin), 200) << "below this a defence kill pays nothing";
    ExpectRange(row.Ints(AITeamID), 1, DataAI_Team::RowCount());
    ExpectRange(row.Ints(RandomSoldierNum), 1, 50);
    ExpectWeights(row.Ints(ViceGeneralProb), 3);
    ExpectWeights(row.Ints(SoldierProportion), 5);
    ExpectWeights(row.Ints(TitleProportion), 7);
  });
}

TEST_F(BattleTablesTest, LastPlaceInTheFirstMatchPaysForBothGuidedUpgrades) {
  const auto prices = DataSoldierLevel::Row(1);
  EXPECT_GE(DataConfigLevel::Row(1).Int(ConfigLevelType::BaseCoin) / 2,
            prices.Double(SoldierLevelType::CoinWarrior) + prices.Double(SoldierLevelType::CoinArcher));
  EXPECT_EQ(prices[SoldierLevelType::CDTime], "");
}

TEST_F(BattleTablesTest, NicknamesAreShortAndAllDifferent) {
  std::set<std::string> names;
  ForEachRow<DataConfigName>([&](const auto& row) {
    EXPECT_THAT(DecodeUtf8(row[ConfigNameType::Name1]), SizeIs(Between(2U, 7U)));
    EXPECT_TRUE(names.insert(row[ConfigNameType::Name1]).second);
  });
}

/// `form` is the cell with a letter for each number: "c" a chance, "n" a member count, "r" a ratio.
void ExpectProfileCell(const std::string& cell, const std::string& form) {
  const auto items = Split(cell, '|');
  const auto forms = Split(form, '|');
  ASSERT_EQ(items.Count(), forms.Count()) << cell;
  for (int item = 0; item < items.Count(); ++item) {
    const auto parts = Split(items[item], '#');
    ASSERT_EQ(parts.size(), forms[item].size()) << cell;
    for (int part = 0; part < parts.Count(); ++part) {
      const char kind = forms[item][part];
      if (kind == 'c') EXPECT_THAT(ParseInt(parts[part]), Between(0, 1000));
      if (kind == 'n') EXPECT_GT(ParseInt(parts[part]), 0);
      if (kind == 'r') EXPECT_GT(ParseFloat(parts[part]), 0);
    }
  }
}

List<float> Thresholds(const List<std::string>& bands) {
  List<float> thresholds;
  for (const auto& band : bands) thresholds.push_back(SplitFloats(band, '#')[0]);
  return thresholds;
}

TEST_F(BattleTablesTest, BehaviourProfilesHaveEveryBandInReachableOrder) {
  using enum AI_AType;
  const std::pair<AI_AType, std::string> forms[] = {
      {IsAttack, "c|c"},   {AttackByFC, "rc|rc|rc"},   {AttackBySoldierNum, "nc|nc|nc"}, {AttactP, "c"},
      {FleeP, "rc|rc|rc"}, {UnAttackP, "nrc|nrc|nrc"}, {FleeAttackP, "rc|rc|rc|rc"}};
  ForEachRow<DataAI_A>([&](const auto& row) {
    for (const auto& [column, form] : forms) ExpectProfileCell(row[column], form);
    EXPECT_TRUE(std::ranges::is_sorted(Thresholds(row.Items(AttackByFC)), std::greater()));
    for (const auto column : {AttackBySoldierNum, FleeP, UnAttackP, FleeAttackP}) {
      EXPECT_TRUE(std::ranges::is_sorted(Thresholds(row.Items(column)))) << NameOf(column);
    }
  });
}

void ExpectLineUp(const List<int>& heroes, const List<int>& levels, size_t fewest, size_t most) {
  EXPECT_THAT(heroes, AllOf(SizeIs(Between(fewest, most)), Each(Between(1, kOrdinaryHeroes))));
  EXPECT_THAT(levels, AllOf(SizeIs(heroes.size()), Each(Between(1, kMaxHeroLevel))));
}

TEST_F(BattleTablesTest, LineUpsNameHeroesAndLevelsThatExist) {
  ForEachRow<DataAI_Team>([](const auto& row) {
    ExpectLineUp(row.Ints(AI_TeamType::HeroID), row.Ints(AI_TeamType::HeroLevel), kTeams - 1, kTeams - 1);
    EXPECT_THAT(row.Ints(AI_TeamType::SoldierLevel), AllOf(SizeIs(5), Each(Between(1, DataSoldierLife::RowCount()))));
  });
  ForEachRow<DataBattleTeam>([](const auto& row) {
    ExpectLineUp(row.Ints(BattleTeamType::HeroID), row.Ints(BattleTeamType::HeroLevel), 1, 5);
  });
  ForEachRow<DataBattleLevel>(
      [](const auto& row) { ExpectRange(row.Ints(BattleLevelType::Difficulty), 1, DataBattleTeam::RowCount()); });
}

/// The upper bound keeps attack times life finite as a float, and a power figure within an int.
template <class Table, class Column>
void ExpectStatsToGrow() {
  for (const Column column : MembersOf<Column>()) {
    if (column == Column::ID) continue;
    float previous = 0;
    for (const auto& row : Table::Rows()) {
      const float value = row.Float(column);
      ASSERT_TRUE(value > previous && value < 1e9F) << NameOf(column) << " of " << row.Key();
      previous = value;
    }
  }
}

TEST_F(BattleTablesTest, EveryLevelMakesAUnitStronger) {
  ExpectStatsToGrow<DataSoldierAttack, SoldierAttackType>();
  ExpectStatsToGrow<DataSoldierLife, SoldierLifeType>();
  ExpectStatsToGrow<DataHeroAttack, HeroAttackType>();
  ExpectStatsToGrow<DataHeroLife, HeroLifeType>();
  ExpectStatsToGrow<DataAI_Attack, AI_AttackType>();
  ExpectStatsToGrow<DataAI_Life, AI_LifeType>();
}

TEST_F(BattleTablesTest, FollowersOpenInOrderEachLaterKindAtItsOwnLevel) {
  using enum SoldiersConfigType;
  int previous = 1;
  ForEachRow<DataSoldiersConfig>([&](const auto& row) {
    for (const auto column : ColumnsBetween(Damage, Gold)) EXPECT_GT(row.Float(column), 0);
    EXPECT_GT(row.Int(UnLockSkillLevel), 0);
    EXPECT_GE(row.Float(AddProperty), 0);
    const int level = row.Int(UnLockLevel);
    EXPECT_TRUE(row.Position() < 2 ? level == 1 : level > previous);
    previous = level;
    EXPECT_EQ(row.Float(Damage), DataSoldierAttack::Row(1).Float(static_cast<SoldierAttackType>(row.Position() + 1)))
        << "the generated tables are out of date";
  });
}

TEST_F(BattleTablesTest, FollowerStagesRunByKindAndTheirTextsTakeTheirFigures) {
  using enum ConfigStageType;
  ForEachRow<DataConfigStage>([](const auto& row) {
    EXPECT_EQ(row.Int(Profession), row.Position() / 4);
    EXPECT_EQ(row.Int(Stage), row.Position() % 4 + 1);
    for (const auto column : {Attack, Life, Probability}) EXPECT_THAT(row.Float(column), Between(0, 1));
    EXPECT_THAT(row.Int(UnLockSkillStage), Between(1, 4));
    EXPECT_EQ(row.Int(Debris) > 0, row.Int(Stage) < 4);
    EXPECT_THAT(Split(row[SkillInfo], "："), SizeIs(2));
    EXPECT_THAT(row.Items(SkillInfo, '#'), SizeIs(row.Floats(Damage).size() + 1));
    EXPECT_FALSE(Contains(row[SkillInfo], "%"));
  });
}

TEST_F(BattleTablesTest, FollowerLevelsHavePricesAndNeverTwoBreaksInARow) {
  using enum SoldierLevelType;
  bool afterBreak = false;
  ForEachRow<DataSoldierLevel>([&](const auto& row) {
    for (const auto column : ColumnsBetween(CoinWarrior, GemUp)) EXPECT_GT(row.Int(column), 0);
    const bool isBreak = !row[CDTime].empty();
    if (isBreak) EXPECT_TRUE(row.Int(CDTime) > 0 && row.Int(BreakUp) > 0 && !afterBreak);
    afterBreak = isBreak;
  });
}

TEST_F(BattleTablesTest, HeroesHaveFiguresBondsAndEveryQuality) {
  using enum HeroConfigType;
  std::map<int, int> ordinaryByQuality;
  ForEachRow<DataHeroConfig>([&](const auto& row) {
    EXPECT_THAT(row.Int(Quality), Between(1, 3));
    if (row.Position() < kOrdinaryHeroes) ++ordinaryByQuality[row.Int(Quality)];
    for (const auto column : ColumnsBetween(Damage, Gold)) EXPECT_GT(row.Float(column), 0);
    EXPECT_GT(row.Int(Price), 0);
    for (const auto& bond : row.Items(FettersId)) EXPECT_TRUE(DataFetters::HasRow(bond)) << bond;
    EXPECT_EQ(row.Float(Damage), DataHeroAttack::Row(1).Float(static_cast<HeroAttackType>(row.Position() + 1)))
        << "the generated tables are out of date";
  });
  EXPECT_EQ(ordinaryByQuality.size(), 3U);
  EXPECT_GE(ordinaryByQuality[3], 4) << "the merge gift offers four";
}

TEST_F(BattleTablesTest, EveryHeroStepIsExactlyOneOfCoinsBreakAndStar) {
  using enum HeroUpgradeType;
  for (int level = 2; level <= kMaxHeroLevel; ++level) {
    SCOPED_TRACE(level);
    const auto row = DataHeroUpgrade::Row(level);
    const bool isStar = !row[DebrisNum].empty();
    const bool isBreak = !row[CDTime].empty();
    EXPECT_EQ(isStar + isBreak + (row.Int(CoinNum) > 0), 1);
    if (isStar) EXPECT_TRUE(row.Int(DebrisNum) > 0 && level > 300) << "stars are reset up to level 300";
    if (isBreak) EXPECT_TRUE(row.Int(CDTime) > 0 && row.Int(GemNum) > 0);
  }
  for (int level = 2; level <= 15; ++level) EXPECT_GT(DataHeroLevel::Row(level).Int(HeroLevelType::DebrisDW), 0);
  ForEachRow<DataHeroStage>([](const auto& row) {
    EXPECT_EQ(row.Int(HeroStageType::Stage), row.Position() % 5 + 1);
    EXPECT_THAT(row.Int(HeroStageType::UnlockLevel), Between(1, kMaxHeroLevel));
    EXPECT_GT(row.Int(HeroStageType::Debris), 0);
  });
}

/// How many numbers a trigger reads from `SkillStr` and from a level cell, and what the first fixed one must exceed.
struct TriggerShape {
  std::string names;
  size_t fixed = 1;
  size_t perLevel = 1;
  float firstAbove = 0;
};

TriggerShape ShapeOf(const std::string& trigger) {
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
  Fail("There is no trigger " + trigger);
}

void ExpectSkillFigures(const DataHeroSkill::RowType& row) {
  using enum HeroSkillType;
  const bool isBonus = row.Int(TypeIndex) == 2;
  const TriggerShape shape = isBonus ? TriggerShape{"", 0, 1} : ShapeOf(row[SkillName]);
  const bool carriesCooldown = row.Key() == "A5000";
  if (isBonus) EXPECT_THAT(row.Int(BuffType), Between(1, 5));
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
  EXPECT_NO_THROW(Format(row[DesTxt], 1, 2, 3, 4));
}

TEST_F(BattleTablesTest, SkillsBelongToTheirHeroesAndFitTheirTriggers) {
  using enum HeroSkillType;
  std::map<int, int> activeByHero;
  ForEachRow<DataHeroSkill>([&](const auto& row) {
    const int id = row.Int(SkillID);
    EXPECT_EQ(Str("A", id), row.Key());
    EXPECT_EQ(row.Int(CharacterID), id < 20000 ? id / 1000 + 4 : (id - 20000) / 10 + 15);
    EXPECT_THAT(row.Int(TypeIndex), Between(1, 4));
    if (row.Int(TypeIndex) == 1) EXPECT_LE(++activeByHero[row.Int(CharacterID)], 3) << "there are three buttons";
    EXPECT_GE(row.Int(CDTime), 0);
    EXPECT_THAT(row.Int(UnlockLevel), Between(1, kMaxHeroLevel));
    EXPECT_THAT(row.Int(UnlockStage), Between(0, 3));
    EXPECT_EQ(row.Int(Index) <= 2, DataSkillLevel::HasRow(id));
    ExpectSkillFigures(row);
  });
}

TEST_F(BattleTablesTest, SkillsCostTheStonesThatTheDefenceModeDrops) {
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
  EXPECT_GT(row.Float(row[Type] == "1" || row[Type] == "4" ? Attack : Life), 0);
  EXPECT_LT(row.Float(Speed) + 20 * row.Float(SpeedUp), 1);
  EXPECT_GT(row.Int(LevelUpEquip), 0);
}

TEST_F(BattleTablesTest, EquipmentOfEverySlotAndQualityCanBeLevelledAndStagedUp) {
  using enum ConfigEquipType;
  std::set<std::pair<int, int>> obtainable;
  ForEachRow<DataConfigEquip>([&](const auto& row) {
    ExpectEquipmentFigures(row);
    EXPECT_THAT(row[Type], AnyOf("1", "2", "3", "4"));
    EXPECT_THAT(row[Quality], AnyOf("0", "1", "2", "3"));
    if (DataEquipLevel::HasRow(row.Key())) obtainable.emplace(row.Int(Type), row.Int(Quality));
    if (row[Quality] == "3") return;
    const auto next = DataConfigEquip::Row(row.Position() + 2);
    EXPECT_TRUE(next[Type] == row[Type] && next.Int(Quality) == row.Int(Quality) + 1);
    EXPECT_TRUE(DataEquipLevel::HasRow(next.Key()));
  });
  EXPECT_EQ(obtainable.size(), 16U);
  ForEachRow<DataEquipLevel>([](const auto& row) {
    for (const auto column : ColumnsBetween(EquipLevelType::level1, EquipLevelType::level20)) {
      EXPECT_GT(row.Int(column), 0);
    }
  });
}

TEST_F(BattleTablesTest, GiftedEquipmentIsWhatTheLobbyExpects) {
  using enum ConfigEquipType;
  List<int> starterSlots;
  for (const int id : {1, 12, 18, 24}) starterSlots.push_back(DataConfigEquip::Row(id).Int(Type));
  EXPECT_THAT(starterSlots, ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(DataConfigEquip::Row(2)[Item], "宽刃斧");
  EXPECT_EQ(DataConfigEquip::Row(2)[Quality], "1");
}

void ExpectWaves(const DataDefenceStage::RowType& stage) {
  using enum DefenceStageType;
  ASSERT_THAT(stage.Int(TotalWave), Between(1, 5));
  int previous = 0;
  for (int wave = 1; wave <= stage.Int(TotalWave); ++wave) {
    const int arrival = ParseInt(stage[Str("BornTime", wave)]);
    EXPECT_THAT(arrival, AllOf(Ge(previous), Lt(stage.Int(TotalTime))));
    previous = arrival;
    for (const int team : SplitInts(stage[Str("EnemyTeam", wave)])) EXPECT_TRUE(DataDefenceTeam::HasRow(team)) << team;
  }
}

TEST_F(BattleTablesTest, ADefenceRunThatTakesEveryBuffStaysInsideTheTables) {
  using enum DefenceStageType;
  const auto figureOf = [](int buff) { return DataDefenceBuff::Row(buff).Ints(DefenceBuffType::Params)[0]; };
  std::map<std::string, int> taken;
  const auto lastStage = [&] { return 10 + taken["A1"] * figureOf(1); };
  ForEachRow<DataDefenceStage>([&](const auto& row) {
    ExpectWaves(row);
    EXPECT_LT(row.Position(), lastStage()) << "no run gets here";
    EXPECT_LT(row.Int(TotalTime) + taken["A6"] * figureOf(6), 60) << "the buff clock shows only seconds";
    EXPECT_GE(row.Int(ChestNum), 0);
    EXPECT_THAT(row.Int(ChestProbability), Between(0, 100));
    EXPECT_THAT(row.Items(BuffID), SizeIs(Le(2U)));
    for (const auto& buff : row.Items(BuffID)) {
      if (!buff.empty()) ++taken[DataDefenceBuff::Row(buff).Key()];
    }
    const int dropRow = DataSkillStoneProbability::Row(row[DropID]).Position() + taken["A3"];
    EXPECT_LT(dropRow, DataSkillStoneProbability::RowCount());
  });
  EXPECT_EQ(lastStage(), DataDefenceStage::RowCount());
}

TEST_F(BattleTablesTest, DefenceTeamsHaveMembersAndBuffsHaveTextsAndPrices) {
  ForEachRow<DataDefenceTeam>([](const auto& row) {
    EXPECT_GT(row.Int(DefenceTeamType::HeroNum) + row.Int(DefenceTeamType::SoldierNum), 0);
    EXPECT_THAT(row.Int(DefenceTeamType::ViceNum), Between(0, 2));
    EXPECT_THAT(row.Int(DefenceTeamType::DifficultyN), Between(-80, 80));
  });
  ForEachRow<DataDefenceBuff>([](const auto& row) {
    EXPECT_THAT(row[DefenceBuffType::BuffType], AnyOf("1", "2", "3"));
    EXPECT_THAT(row.Ints(DefenceBuffType::Params), SizeIs(row.Key() == "A7" ? 2 : 1));
    EXPECT_GT(row.Int(DefenceBuffType::GemNum), 0);
    EXPECT_NO_THROW(Format(row[DefenceBuffType::DetailInfo], 1, 2));
  });
}

template <class Table>
void ExpectSprites(SpriteLibrary& sprites, const std::string& prefix, auto column) {
  for (const auto& row : Table::Rows()) EXPECT_TRUE(sprites.Find(prefix + row[column])) << prefix << row[column];
}

TEST_F(BattleTablesTest, EveryNamedSpriteExists) {
  SpriteLibrary sprites(FindAssetFolder());
  for (const auto column : {HeroConfigType::Icon, HeroConfigType::GreyIcon, HeroConfigType::DebrisIcon}) {
    ExpectSprites<DataHeroConfig>(sprites, "UI/HeroWindow/", column);
  }
  ExpectSprites<DataHeroConfig>(sprites, "LevelScene/Hero/HeroIcon/", HeroConfigType::CardIcon);
  ExpectSprites<DataFetters>(sprites, "LevelScene/Hero/HeroIcon/", FettersType::Icon);
  ExpectSprites<DataHeroSkill>(sprites, "Skill/SkillIcon/", HeroSkillType::LightImg);
  ExpectSprites<DataHeroSkill>(sprites, "Skill/SkillIcon_New/", HeroSkillType::LightImg);
  ExpectSprites<DataHeroSkill>(sprites, "GameScene/GameSkillBG", HeroSkillType::Quality);
  ExpectSprites<DataConfigEquip>(sprites, "Equip/", ConfigEquipType::IconID);
  ExpectSprites<DataConfigEquip>(sprites, "LevelScene/equip_quality_", ConfigEquipType::Quality);
  ExpectSprites<DataDefenceBuff>(sprites, "DefenceScene/Buff/", DefenceBuffType::BuffIcon);
  ExpectSprites<DataDefenceBuff>(sprites, "DefenceScene/Buff/", DefenceBuffType::BuffIcon1);
  ExpectSprites<DataDefenceBuff>(sprites, "DefenceScene/Buff/buff_type_", DefenceBuffType::BuffType);
}

}  // namespace
}  // namespace game
