/*
 * Draws a random row of the name table and returns its Name1 cell.
 */
#include "game/tables/DataManage.h"

#include "game/tables/MatchTables.h"

namespace game {

std::string DataManage::GetRandmoName() {
  return DataConfigName::Row(Random::Int(1, DataConfigName::RowCount() + 1))[ConfigNameType::Name1];
}

}  // namespace game
