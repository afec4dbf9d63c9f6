/*
 * Checks the shipped battle tables against the code that reads them: first the raw files against
 * their schemas, then the cells of each table by range, order and list length. Row numbers stored
 * in one table are compared with the row count of the table they point to, so removing rows there
 * can fail a test here. Small Expect helpers hold the rules that several tables or columns share.
 * Some tests carry a value from row to row and therefore depend on the rows being visited in table
 * order. The last test looks up the named pictures in the asset folder.
 */
#include <set>

#include "engine/render/SpriteLibrary.h"
#include "game/tables/DefenceTables.h"
#include "game/tables/DuelTables.h"
#include "game/tables/FollowerTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/MatchTables.h"
#include "game/tables/SkillTables.h"
#include "game/tables/TableChecks.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace game {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;
using testing::Lt;
using testing::SizeIs;

// The player's team is one of these, so lists that describe only the rivals hold kTeams - 1 = 11
// entries.
constexpr int kTeams = 12;

using BattleTablesTest = EngineTest;

void ExpectRange(const List<int>& range, int lowest, int highest) {
  // The size has to be asserted before the two ends are read. Equal ends are a valid range of one
  // value.
  ASSERT_THAT(range, AllOf(SizeIs(2), Each(Between(lowest, highest))));
  EXPECT_LE(range[0], range[1]);
}

TEST_F(BattleTablesTest, EveryFileHasExactlyItsSchemasColumnsAndRows) {
  for (const auto& name : TableRegistry::Names()) {
    SCOPED_TRACE(name);
    const auto entry = TableRegistry::Find(name);
    List<std::string> columns;
    for (const int value : entry.columns().Values()) columns.push_back(entry.columns().NameOf(value));

    const std::string text = Found(Resources::LoadText(TableText::loadPath + name));
    const auto lines = Split(text, '\n');
    const auto& keys = entry.table().Keys();
    // Lines are cut at the line feed alone, so a carriage return would stay in the last cell of
    // its row.
    EXPECT_FALSE(Contains(text, "\r"));
    EXPECT_EQ(lines[0], Join(columns, ","));
    // Besides the rows there are the header, the line below it and the piece after the final line
    // feed: 20 keys make 23 pieces. This also keeps lines[row + 2] in bounds.
    ASSERT_EQ(lines.Count(), keys.Count() + 3);
    for (int row = 0; row < keys.Count(); ++row) {
      const auto cells = Split(lines[row + 2], ',');
      ASSERT_EQ(cells.Count(), columns.Count()) << keys[row];
      // Rows are found by position when a table loads, so a swapped pair would load without an
      // error and give each key the other's figures.
      ASSERT_EQ(cells[0], keys[row]);
    }
  }
}

TEST_F(BattleTablesTest, TheArenaStaysOpenAndReachesItsFinalRound) {
  using enum GameDataType;
  const auto row = DataGameData::Row("A");
  const auto steps = row.Floats(ScaleSize);
  // The arena starts 200 wide and every step takes its size off: steps of 60, 50 and 40 would
  // leave 50, which has to exceed four attack radii.
  float width = 200;
  for (const float step : steps) width -= step;
  const float lastSlideSeconds = steps.back() / (row.Float(ScaleSpeed) * 30);

  EXPECT_EQ(row[GameScaleBox], "1");
  EXPECT_GT(width, 4 * DataCarConfig::Row("C1").Float(CarConfigType::AttackRadius));
  // Every step waits ScaleTime and the last one still has to slide. Four steps of 60 seconds and a
  // slide of 5 need a GameTime above 245.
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
    // Each rival has one entry, a row number in DataAI_A counted from 1, so 0 is as wrong as a
    // number past the last row.
    EXPECT_THAT(row.Ints(AIProportion), AllOf(SizeIs(kTeams - 1), Each(Between(1, DataAI_A::RowCount()))));
    EXPECT_THAT(row.Floats(Buff), ElementsAre(Ge(0), AllOf(Ge(0), Lt(1))));
    EXPECT_GT(row.Float(SoldierInterval), 0);
    EXPECT_GT(row.Int(SoldierNum), 0);
    EXPECT_GT(row.Int(BaseCoin), 200) << "below this a defence kill pays nothing";
    // Both ends are row numbers in DataAI_Team, so the upper limit moves with that table.
    ExpectRange(row.Ints(AITeamID), 1, DataAI_Team::RowCount());
    ExpectRange(row.Ints(RandomSoldierNum), 1, 50);
    ExpectWeights(row.Ints(ViceGeneralProb), 3);
    ExpectWeights(row.Ints(SoldierProportion), 5);
    ExpectWeights(row.Ints(TitleProportion), 7);
  });
}

TEST_F(BattleTablesTest, LastPlaceInTheFirstMatchPaysForBothGuidedUpgrades) {
  const auto prices = DataSoldierLevel::Row(1);
  // The half is a whole-number division, as BaseCoin is read as an int: 301 counts as 150. It must
  // cover one warrior and one archer upgrade together.
  EXPECT_GE(DataConfigLevel::Row(1).Int(ConfigLevelType::BaseCoin) / 2,
            prices.Double(SoldierLevelType::CoinWarrior) + prices.Double(SoldierLevelType::CoinArcher));
  // An empty CDTime marks a level without a break, so the guided upgrades do not run into a wait.
  EXPECT_EQ(prices[SoldierLevelType::CDTime], "");
}

TEST_F(BattleTablesTest, NicknamesAreShortAndAllDifferent) {
  std::set<std::string> names;
  ForEachRow<DataConfigName>([&](const auto& row) {
    // The length is counted in characters after decoding. Three Chinese characters take nine bytes
    // in UTF-8 and would fail a count of bytes.
    EXPECT_THAT(DecodeUtf8(row[ConfigNameType::Name1]), SizeIs(Between(2U, 7U)));
    // insert reports false for a name that is already in the set, which makes the later of two
    // equal rows fail.
    EXPECT_TRUE(names.insert(row[ConfigNameType::Name1]).second);
  });
}

/// `form` is the cell with a letter for each number: "c" a chance, "n" a member count, "r" a ratio.
void ExpectProfileCell(const std::string& cell, const std::string& form) {
  const auto items = Split(cell, '|');
  const auto forms = Split(form, '|');
  // Both counts are asserted before anything is indexed. With the form "rc|rc", the cell
  // "0.5#300|0.8#600" passes, while "0.5|0.8#600" stops at its first band, which has one part for
  // two letters.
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
  // The first number of a band is its bound: "20#300|50#600" gives 20 and 50. Cells that hold a
  // bare chance have no bound and are not passed in.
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
    // The strength ratio is listed from high to low, the other columns from low to high. Equal
    // neighbours pass in either direction, so 1.5, 1.5, 0.8 is in order here and 0.8, 1.5 is not.
    EXPECT_TRUE(std::ranges::is_sorted(Thresholds(row.Items(AttackByFC)), std::greater()));
    for (const auto column : {AttackBySoldierNum, FleeP, UnAttackP, FleeAttackP}) {
      EXPECT_TRUE(std::ranges::is_sorted(Thresholds(row.Items(column)))) << NameOf(column);
    }
  });
}

void ExpectLineUp(const List<int>& heroes, const List<int>& levels, size_t fewest, size_t most) {
  EXPECT_THAT(heroes, AllOf(SizeIs(Between(fewest, most)), Each(Between(1, kOrdinaryHeroes))));
  // The two lists are matched by position, so there must be exactly as many levels as heroes.
  EXPECT_THAT(levels, AllOf(SizeIs(heroes.size()), Each(Between(1, kMaxHeroLevel))));
}

TEST_F(BattleTablesTest, LineUpsNameHeroesAndLevelsThatExist) {
  ForEachRow<DataAI_Team>([](const auto& row) {
    // A rival line-up names one hero for each of the 11 rivals, whereas a battle team below may
    // have one to five.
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
    // Starting again from 0 for each column makes the first level positive too. Growth is strict:
    // 10, 12, 12 fails at the third row. The assert leaves this helper at once, so the table's
    // remaining columns go unchecked until that cell is mended.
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
    // The first two kinds are open from level 1 and each later one needs a higher level than the
    // kind before it: 1, 1, 3, 5 passes and 1, 1, 3, 3 does not.
    EXPECT_TRUE(row.Position() < 2 ? level == 1 : level > previous);
    previous = level;
    // Column 0 of the attack table is its ID, hence the + 1: the follower in row 0 is compared
    // with column 1 of the level 1 row. Damage is held in both tables and has to be changed in
    // both.
    EXPECT_EQ(row.Float(Damage), DataSoldierAttack::Row(1).Float(static_cast<SoldierAttackType>(row.Position() + 1)))
        << "the generated tables are out of date";
  });
}

TEST_F(BattleTablesTest, FollowerStagesRunByKindAndTheirTextsTakeTheirFigures) {
  using enum ConfigStageType;
  ForEachRow<DataConfigStage>([](const auto& row) {
    // Four stages of one kind stand together, so row 6 is stage 3 of kind 1.
    EXPECT_EQ(row.Int(Profession), row.Position() / 4);
    EXPECT_EQ(row.Int(Stage), row.Position() % 4 + 1);
    for (const auto column : {Attack, Life, Probability}) EXPECT_THAT(row.Float(column), Between(0, 1));
    EXPECT_THAT(row.Int(UnLockSkillStage), Between(1, 4));
    // Debris is the price of the next stage, so stage 4 must have none and the others must have
    // some.
    EXPECT_EQ(row.Int(Debris) > 0, row.Int(Stage) < 4);
    EXPECT_THAT(Split(row[SkillInfo], "："), SizeIs(2));
    // Each # in the text is a place for one figure, and a text with two of them splits into three
    // pieces.
    EXPECT_THAT(row.Items(SkillInfo, '#'), SizeIs(row.Floats(Damage).size() + 1));
    EXPECT_FALSE(Contains(row[SkillInfo], "%"));
  });
}

TEST_F(BattleTablesTest, FollowerLevelsHavePricesAndNeverTwoBreaksInARow) {
  using enum SoldierLevelType;
  bool afterBreak = false;
  ForEachRow<DataSoldierLevel>([&](const auto& row) {
    for (const auto column : ColumnsBetween(CoinWarrior, GemUp)) EXPECT_GT(row.Int(column), 0);
    // The cell is tested as text first, because empty means no break while a filled cell must hold
    // a positive number. BreakUp is checked on break rows alone.
    const bool isBreak = !row[CDTime].empty();
    if (isBreak) EXPECT_TRUE(row.Int(CDTime) > 0 && row.Int(BreakUp) > 0 && !afterBreak);
    afterBreak = isBreak;
  });
}

void ExpectWaves(const DataDefenceStage::RowType& stage) {
  using enum DefenceStageType;
  // The wave number becomes part of a column name, BornTime1 to BornTime5, so a larger total must
  // stop here before a missing column is asked for.
  ASSERT_THAT(stage.Int(TotalWave), Between(1, 5));
  int previous = 0;
  for (int wave = 1; wave <= stage.Int(TotalWave); ++wave) {
    const int arrival = ParseInt(stage[Str("BornTime", wave)]);
    // Waves may arrive together but not out of order, and the last must come before the stage
    // ends.
    EXPECT_THAT(arrival, AllOf(Ge(previous), Lt(stage.Int(TotalTime))));
    previous = arrival;
    for (const int team : SplitInts(stage[Str("EnemyTeam", wave)])) EXPECT_TRUE(DataDefenceTeam::HasRow(team)) << team;
  }
}

TEST_F(BattleTablesTest, ADefenceRunThatTakesEveryBuffStaysInsideTheTables) {
  using enum DefenceStageType;
  const auto figureOf = [](int buff) { return DataDefenceBuff::Row(buff).Ints(DefenceBuffType::Params)[0]; };
  std::map<std::string, int> taken;
  // The limit is worked out afresh at each call from the buffs counted so far. If A1 were worth 2
  // stages, one taken would move it from 10 to 12. A buff not yet taken is created in the map with
  // a count of 0 and adds nothing.
  const auto lastStage = [&] { return 10 + taken["A1"] * figureOf(1); };
  ForEachRow<DataDefenceStage>([&](const auto& row) {
    ExpectWaves(row);
    // Only buffs of earlier rows are counted at this point, so a stage cannot be opened by a buff
    // that it offers itself.
    EXPECT_LT(row.Position(), lastStage()) << "no run gets here";
    EXPECT_LT(row.Int(TotalTime) + taken["A6"] * figureOf(6), 60) << "the buff clock shows only seconds";
    EXPECT_GE(row.Int(ChestNum), 0);
    EXPECT_THAT(row.Int(ChestProbability), Between(0, 100));
    EXPECT_THAT(row.Items(BuffID), SizeIs(Le(2U)));
    for (const auto& buff : row.Items(BuffID)) {
      // An empty BuffID cell still yields one empty item, which names no row and is skipped.
      if (!buff.empty()) ++taken[DataDefenceBuff::Row(buff).Key()];
    }
    // Each A3 moves the drop one row down, and those offered by this stage are already counted.
    // DropID in row 5 with two taken reads row 7.
    const int dropRow = DataSkillStoneProbability::Row(row[DropID]).Position() + taken["A3"];
    EXPECT_LT(dropRow, DataSkillStoneProbability::RowCount());
  });
  // At the end the limit must meet the table exactly: a smaller one leaves stages out of reach, a
  // larger one leads past the last row.
  EXPECT_EQ(lastStage(), DataDefenceStage::RowCount());
}

TEST_F(BattleTablesTest, DefenceTeamsHaveMembersAndBuffsHaveTextsAndPrices) {
  ForEachRow<DataDefenceTeam>([](const auto& row) {
    // The sum lets a team consist of heroes alone or soldiers alone, but not be empty.
    EXPECT_GT(row.Int(DefenceTeamType::HeroNum) + row.Int(DefenceTeamType::SoldierNum), 0);
    EXPECT_THAT(row.Int(DefenceTeamType::ViceNum), Between(0, 2));
    EXPECT_THAT(row.Int(DefenceTeamType::DifficultyN), Between(-80, 80));
  });
  ForEachRow<DataDefenceBuff>([](const auto& row) {
    EXPECT_THAT(row[DefenceBuffType::BuffType], AnyOf("1", "2", "3"));
    EXPECT_THAT(row.Ints(DefenceBuffType::Params), SizeIs(row.Key() == "A7" ? 2 : 1));
    EXPECT_GT(row.Int(DefenceBuffType::GemNum), 0);
    // Two values are passed to every text, even where the buff has one parameter.
    EXPECT_NO_THROW(Format(row[DefenceBuffType::DetailInfo], 1, 2));
  });
}

template <class Table>
void ExpectSprites(SpriteLibrary& sprites, const std::string& prefix, auto column) {
  // Prefix and cell are joined as they stand: "GameScene/GameSkillBG" and "3" give
  // "GameScene/GameSkillBG3", so a folder prefix must bring its own slash.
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
  // The same picture name is used in two folders, so a new skill needs a file in both.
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
