#pragma once

#include "game/player/rewards/RewardStruct.h"
#include "game/tables/ConfigTable.h"

namespace game {

/// The cells `RewardID`, `RewardNum` and `RewardType` of a row of any table that has them.
template <class Column>
RewardStruct RewardOfRow(const TableRow<Column>& row) {
  return {row[Column::RewardID], row[Column::RewardNum], row[Column::RewardType]};
}

}  // namespace game
