/*
 * Builds the row keys of tables whose ids are not plain numbers, and registers the shop, draw,
 * task, activity, player and language tables. The table headers pass these key functions to their
 * `CONFIG_TABLE` declarations as the row lists.
 */
#include "game/tables/ActivityTables.h"
#include "game/tables/DrawTables.h"
#include "game/tables/LanguageTable.h"
#include "game/tables/PlayerTables.h"
#include "game/tables/ShopTables.h"
#include "game/tables/TaskTables.h"

namespace game {
namespace {

/// Runs of rows lettered from A on and numbered from 1: {2, 1} gives A1, A2, B1.
RowKeys LetteredRows(std::initializer_list<int> counts) {
  RowKeys keys;
  char letter = 'A';
  for (const int count : counts) {
    for (int number = 1; number <= count; ++number) keys.push_back(Str(letter, number));
    // The letter moves on even after a count of 0, which would skip that letter.
    ++letter;
  }
  return keys;
}

}  // namespace

// A1 to A20, B1 to B20 and C1 to C4, 44 keys in all.
RowKeys GrowGiftRows() { return LetteredRows({20, 20, 4}); }

RowKeys RechargeActivityRows() { return LetteredRows({5, 6, 14, 16}); }

// Runs of 12 and 5 alternate, so A, C and E end at 12 while B, D and F end at 5.
RowKeys LuckyWheelRows() { return LetteredRows({12, 5, 12, 5, 12, 5}); }

// The numbers have gaps: CardB goes from 2 to 8, and the boxes list 1, 5 and 9 alone.
RowKeys ScriptedDrawRows() {
  return ListedRows(
      "CardA_1 CardA_2 CardA_3 CardA_4 CardA_5 CardA_6 CardA_7 CardA_8 CardB_1 CardB_2 CardB_8 "
      "BoxA_1 BoxA_5 BoxA_9 BoxB_1 BoxB_5 BoxB_9");
}

// A7 and A14 do not exist, so these 19 keys cannot be reached by counting from A1 to A21.
RowKeys ChestContentRows() { return ListedRows("A1 A2 A3 A4 A5 A6 A8 A9 A10 A11 A12 A13 A15 A16 A17 A18 A19 A20 A21"); }

REGISTER_TABLE(Item);
REGISTER_TABLE(Title);
REGISTER_TABLE(Menu);
REGISTER_TABLE(ConfigLevelG);
REGISTER_TABLE(ZhanHun);

REGISTER_TABLE(ShopItem);
REGISTER_TABLE(ShopLimitSale);
REGISTER_TABLE(ShopGrowGift);
REGISTER_TABLE(StageGift);
REGISTER_TABLE(PushGift);
REGISTER_TABLE(RechargeActivity);
REGISTER_TABLE(RechargeTotal);
REGISTER_TABLE(ZhuHouLing);

REGISTER_TABLE(EquipProbability);
REGISTER_TABLE(HeroProbability);
REGISTER_TABLE(ChestProbability);
REGISTER_TABLE(ConfigBox);
REGISTER_TABLE(ConfigCardBag);
REGISTER_TABLE(ActivityLuckyDraw);
REGISTER_TABLE(GodHeroLottery);
REGISTER_TABLE(ActivityWishing);

REGISTER_TABLE(DayTask);
REGISTER_TABLE(NewbieTask);
REGISTER_TABLE(NewbieGrowth);
REGISTER_TABLE(NewbieTotalScore);
REGISTER_TABLE(ActivityMerge);
REGISTER_TABLE(ConfigSignin);

REGISTER_TABLE(Activity);
REGISTER_TABLE(ActivityConfig);
REGISTER_TABLE(ActivityTime);
REGISTER_TABLE(ActivityKongming);
REGISTER_TABLE(ArenaReward);
REGISTER_TABLE(ArenaCharge);
REGISTER_TABLE(RankReward);

REGISTER_TABLE(Language);

}  // namespace game
