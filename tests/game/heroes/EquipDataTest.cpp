/*
 * Exercises the equipment store directly, without windows: adding, wearing, levelling and staging
 * up pieces, and the bonuses they give. Changes go through the single EquipData instance, which
 * writes them to a text record; a test can drop the instance and load that record again.
 */
#include "game/heroes/equipment/EquipData.h"

#include "game/player/records/RecordManager.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using EquipDataTest = EngineTest;
using enum CharacterProfession;

// Fetched anew on each call, because a reference kept across DropInstance would dangle.
EquipData& Equipment() { return EquipData::Instance(); }

std::string Stored() { return RecordManager::GetStringRecord("Equipment", "UserEquip", ""); }

TEST_F(EquipDataTest, TheStoredTextKeepsItsOrderThroughAReload) {
  Equipment().AddEquip(12, 1);
  Equipment().AddEquip(3, 1);
  Equipment().AddEquip(3, 1);
  Equipment().WearEquip(3, DW);
  // An unknown id must throw before anything is stored: the text below has no entry for 38.
  EXPECT_THROW(Equipment().AddEquip(38, 1), Error);
  // Entries stand in the order they were first added, 12 before 3, and a second copy only raises
  // num.
  const std::string text = R"({"12":{"num":1,"state":-1,"heroId":-1,"pos":-1,"level":0},)"
                           R"("3":{"num":2,"state":1,"heroId":5,"pos":1,"level":0}})";
  EXPECT_EQ(Stored(), text);

  EquipData::DropInstance();
  Equipment().SetEquip();
  EXPECT_EQ(Stored(), text);
  // A piece has one wearer however many copies there are, so this takes it from DW.
  Equipment().WearEquip(3, LB);
  EXPECT_TRUE(Equipment().GetHeroEquip(DW).empty());
  EXPECT_EQ(Equipment().GetHeroEquip(LB).at(1), 3);
}

TEST_F(EquipDataTest, LevelUpsKeepOneCopyAndCostNothingAtTheTop) {
  Equipment().AddEquip(1, 4);
  for (int tries = 0; tries < 3; ++tries) Equipment().UPLevel(1);
  EXPECT_EQ(Equipment().GetEquipDataByKey(1, "level"), 2);
  EXPECT_EQ(Equipment().GetEquipDataByKey(1, "num"), 2);
  EXPECT_FLOAT_EQ(Equipment().GetEquipAddAttack(1), 0.06F);

  Equipment().AddEquip(1, 200);
  for (int tries = 0; tries < 25; ++tries) Equipment().UPLevel(1);
  EXPECT_EQ(Equipment().GetEquipInfo(1).level, 20);
  // All twenty levels cost 110 copies together. Two were reached above, 18 of these tries reach
  // the top, and the other seven must take nothing.
  EXPECT_EQ(Equipment().GetEquipInfo(1).num, 204 - 110);
}

TEST_F(EquipDataTest, AStageUpRegroupsByQualityAndAppendsTheNewPiece) {
  for (const int id : {1, 13, 4, 12}) Equipment().AddEquip(id, 3);
  Equipment().UpStage(1, 3, 2);
  List<std::string> entries;
  for (const EquipEntry& entry : Equipment().EquipmentDic) entries.push_back(Str(entry.id, "x", entry.num));
  // Piece 1 gave its three copies but keeps its entry with 0, and the new piece 2 stays at the
  // end, outside the grouping.
  EXPECT_EQ(Join(entries, " "), "4x3 13x3 1x0 12x3 2x1");
}

TEST_F(EquipDataTest, SuitsAndExclusiveWeaponsAddToTheirWearer) {
  struct Case {
    CharacterProfession hero;
    List<int> worn;
    float life, attack;
  };
  // The same weapon gives DW 0.15 more attack than LB. Sums are written as the pieces' own share
  // plus the suit's.
  const Case cases[] = {{DW, {4}, 0, 0.45F},
                        {LB, {4}, 0, 0.3F},
                        {DC, {15, 18}, 0.23F + 0.08F, 0},
                        {ZhaoYun, {15, 21}, 0.48F + 0.16F, 0},
                        {CaoCao, {15, 21, 28}, 0.48F, 0.22F}};
  for (const auto& [hero, worn, life, attack] : cases) {
    // Wearing a piece takes it from the hero of an earlier case, so each case is checked before
    // the next one starts.
    for (const int id : worn) {
      Equipment().AddEquip(id, 1);
      Equipment().WearEquip(id, hero);
    }
    EXPECT_FLOAT_EQ(Equipment().GetHeroEquipAddProperty(hero).life, life) << NameOf(hero);
    EXPECT_FLOAT_EQ(Equipment().GetHeroEquipAddProperty(hero).attack, attack) << NameOf(hero);
  }
}

}  // namespace
}  // namespace game
