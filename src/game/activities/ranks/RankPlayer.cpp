/*
 * Converts a leaderboard row from and to JSON and checks it on the way in. Read gathers the fields
 * and refuses a row that IsSound rejects, so the windows can look up its heroes, title and
 * equipment in the tables without testing each id. ToJson writes the same keys that Read expects,
 * and the two must change together.
 */
#include "game/activities/ranks/RankPlayer.h"

#include "game/player/UserData.h"
#include "game/player/records/RowReader.h"
#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"

namespace game {
namespace {

// Ids below 1 stand for an empty slot and pass; others need a row in the table. For 3, 0, 8 only 3
// and 8 are looked up.
template <class Table>
bool AreEmptyOrKnown(const List<int>& slots) {
  return std::ranges::all_of(slots, [](int id) { return id < 1 || Table::HasRow(id); });
}

// The star count is tested first, so GetLevel is not called with a negative one. The leading hero,
// the strongest hero and the title must exist, whereas vice generals and equipment may be empty.
// The equipment lists may be longer than kEquipSlots but not shorter, as the popup indexes them by
// slot. The length of heroLevel is not checked, so its readers test the index.
bool IsSound(const RankPlayer& row) {
  return row.starNum >= 0 && DataConfigLevelG::HasRow(UserData::GetLevel(row.starNum)) &&
         DataHeroConfig::HasRow(row.generalId) && DataHeroConfig::HasRow(row.heroId) &&
         AreEmptyOrKnown<DataHeroConfig>(row.viceGeneralIds) && DataTitle::HasRow(row.titleId) &&
         row.equipId.Count() >= RankPlayer::kEquipSlots && row.equipLevel.Count() >= RankPlayer::kEquipSlots &&
         AreEmptyOrKnown<DataConfigEquip>(row.equipId);
}

}  // namespace

RankPlayer RankPlayer::Read(const RowReader& row) {
  RankPlayer player{.rank = row.Int("rank"),
                    .id = row.Text("id"),
                    .name = row.Text("name"),
                    .starNum = row.Int("starNum"),
                    .isBuyZhl = row.Int("isBuyZhl") != 0 ? 1 : 0,
                    .generalFighting = row.Number("generalFighting"),
                    .generalId = row.Int("generalId"),
                    .viceGeneralIds = {row.Int("viceGeneralId1"), row.Int("viceGeneralId2"), row.Int("viceGeneralId3")},
                    .generalLevel = row.Int("generalLevel"),
                    .equipId = row.Ints("equipId"),
                    .equipLevel = row.Ints("equipLevel"),
                    .titleId = row.Int("titleId"),
                    .heroTotalLevel = row.Int("heroTotalLevel"),
                    .heroId = row.Int("heroId"),
                    .heroLevel = row.Ints("heroLevel")};
  // The failure rejects this one row; BoardCache skips it and keeps the rest of the board.
  if (!IsSound(player)) Fail("A leaderboard row names something unknown");
  return player;
}

// The vice generals travel as three numbered keys instead of a list, so viceGeneralIds must have
// at least three entries, with empty slots filled in.
Json RankPlayer::ToJson() const {
  return Json::Object({{"rank", rank},
                       {"id", id},
                       {"name", name},
                       {"starNum", starNum},
                       {"isBuyZhl", isBuyZhl},
                       {"generalFighting", generalFighting},
                       {"generalId", generalId},
                       {"viceGeneralId1", viceGeneralIds[0]},
                       {"viceGeneralId2", viceGeneralIds[1]},
                       {"viceGeneralId3", viceGeneralIds[2]},
                       {"generalLevel", generalLevel},
                       {"equipId", equipId},
                       {"equipLevel", equipLevel},
                       {"titleId", titleId},
                       {"heroTotalLevel", heroTotalLevel},
                       {"heroId", heroId},
                       {"heroLevel", heroLevel}});
}

}  // namespace game
