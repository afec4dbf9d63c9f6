/*
 * Tests the table reader on a three-row table made for the purpose, from loading and lookup to
 * failure and reload. The file is written first and read when the table is first used, so
 * WritePantry has to come before the first lookup. InitNetData replaces the rows from a string,
 * with no file involved. The final test feeds the nickname table in the same way to check which
 * rows a random draw can reach.
 */
#include "game/tables/ConfigTable.h"

#include <filesystem>
#include <fstream>
#include <set>

#include "game/tables/DataManage.h"
#include "game/tables/MatchTables.h"
#include "support/EngineTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// The gap after A2 separates a key's number from its position: Row(8) finds A8, which stands at
// position 2.
NAMED_ENUM(PantryKey, A1, A2, A8);
KEYED_CONFIG_TABLE(Pantry, ID, Price, Note);

constexpr const char* kPantry = "ID,Price,Note\n\nA1,10,a|b||d\nA2, 20 ,\nA8,80,last\n";

/// The pantry table has no asset: it is read from the working directory, as on Windows.
class ConfigTableTest : public EngineTest {
 protected:
  ConfigTableTest() {
    GetDevice().platform = PlatformKind::Windows;
    fs::current_path(dataFolder);
    fs::create_directory("GameData");
  }
  ~ConfigTableTest() override { fs::current_path(startFolder); }

  // Binary mode keeps the line ends exactly as given, and the temporary stream closes the file
  // before the next statement can read it.
  static void WritePantry(const std::string& text) { std::ofstream("GameData/Pantry.csv", std::ios::binary) << text; }

 private:
  // Initialised before the constructor body changes the folder. The working directory belongs to
  // the whole process, so the destructor has to put it back for later tests.
  fs::path startFolder = fs::current_path();
};

TEST_F(ConfigTableTest, FindsACellByMemberNameOrNumber) {
  WritePantry(kPantry);
  const auto& table = DataPantry::Instance();
  EXPECT_EQ(table.GetContentByKeyAndType(PantryKey::A8, PantryType::Price), "80");
  EXPECT_EQ(table.GetContentByKeyAndType("A8", "Note"), "last");
  EXPECT_EQ(DataPantry::Row(8).Position(), 2);
  EXPECT_EQ(DataPantry::Row(2)[PantryType::Price], " 20 ");
  EXPECT_EQ(DataPantry::Row(2).Int(PantryType::Price), 20);
  EXPECT_THAT(table.GetContentArr(PantryKey::A1, PantryType::Note, '|'), ElementsAre("a", "b", "", "d"));
}

TEST_F(ConfigTableTest, TakesLinesAndCellsByPositionAlone) {
  // The third line is row A1 whatever its first cell says. Quotes do not protect a comma, so the
  // second row splits into A2, "2, 5" and y, and its Note is 5". The fourth cell of the third row
  // and the whole fourth row are dropped.
  WritePantry("\r\n\r\nA8,1,x\r\nA2,\"2,5\",y\nA1,3,z,extra\nA9,4,ignored\n");
  EXPECT_EQ(DataPantry::Row(1)[PantryType::ID], "A8");
  EXPECT_EQ(DataPantry::Row(1)[PantryType::Note], "x\r");
  EXPECT_EQ(DataPantry::Row(2)[PantryType::Note], "5\"");
  EXPECT_EQ(DataPantry::Row(8)[PantryType::Note], "z");
  EXPECT_FALSE(DataPantry::HasRow(9));
}

TEST_F(ConfigTableTest, RefusesUnknownKeysColumnsAndMalformedNumbers) {
  WritePantry(kPantry);
  for (const char* key : {"A0", "A3", "a1", "", "3"}) EXPECT_THROW(DataPantry::Row(key), Error) << key;
  // The three keys have the values 0 to 2, so 3 is the first one outside.
  EXPECT_THROW(DataPantry::Row(static_cast<PantryKey>(3)), Error);
  const auto row = DataPantry::Row(1);
  EXPECT_THROW(row["price"], Error);
  EXPECT_THROW(row[static_cast<PantryType>(3)], Error);
  EXPECT_THROW(row.Int(PantryType::Note), Error);
}

TEST_F(ConfigTableTest, TriesAFailedLoadAgainAndKeepsAGoodOne) {
  EXPECT_THROW(DataPantry::Instance(), Error);
  // The first text lacks the row for A8, the second lacks the Note of A2.
  for (const char* broken : {"\n\nA1,1,a\nA2,2,b", "\n\nA1,1,a\nA2,2\nA8,3,c\n"}) {
    WritePantry(broken);
    EXPECT_THROW(DataPantry::Instance(), Error) << broken;
  }
  WritePantry(kPantry);
  EXPECT_EQ(DataPantry::Row(8).Int(PantryType::Price), 80);

  fs::remove("GameData/Pantry.csv");
  // With the file gone, this passes only if a loaded table is not read again.
  DataPantry::Instance().InitDate();
  EXPECT_EQ(DataPantry::Row(8).Int(PantryType::Price), 80);
}

TEST_F(ConfigTableTest, ReloadReplacesEveryRowOrKeepsThoseBeforeItsFailure) {
  WritePantry(kPantry);
  DataPantry::Instance().InitNetData("\n\nA1,1,a\nA2,2,b\nA8,3,c");
  EXPECT_EQ(DataPantry::Row(8).Int(PantryType::Price), 3);

  // Row A1 is stored before the short second row fails, so it shows 7 afterwards, and the old
  // price of A2 is no longer readable.
  EXPECT_THROW(DataPantry::Instance().InitNetData("\n\nA1,7,a\nA2"), Error);
  EXPECT_EQ(DataPantry::Row(1).Int(PantryType::Price), 7);
  EXPECT_ANY_THROW(DataPantry::Row(2)[PantryType::Price]);
}

using DataManageTest = EngineTest;

TEST_F(DataManageTest, DrawsNamesFromTheFirstRowToTheLast) {
  std::string text = "\n\nA1,first\n";
  // First and last fill one row each, so a draw that misses either end of the table never collects
  // all three names.
  for (int row = 2; row < DataConfigName::RowCount(); ++row) text += ",middle\n";
  DataConfigName::Instance().InitNetData(text + ",last");

  std::set<std::string> drawn;
  // With 1,000 equally likely rows each end would turn up about 100 times in 100,000 draws, so a
  // miss by chance is practically ruled out.
  for (int draw = 0; draw < 100'000 && drawn.size() < 3; ++draw) drawn.insert(DataManage::GetRandmoName());
  EXPECT_THAT(drawn, ElementsAre("first", "last", "middle"));
}

}  // namespace
}  // namespace game
