/*
 * Reads one ladder level's reward from its table row and records claims as a comma-separated list
 * of levels.
 */
#include "game/lobby/grades/GradeReward.h"

#include "game/player/UserData.h"

namespace game {
namespace {

const Saved<std::string> kClaimedLevels{"LevelReward", "RewardIdList"};

}  // namespace

GradeReward::GradeReward(int level) {
  using Column = ConfigLevelGType;
  const auto row = DataConfigLevelG::Row(level);
  diamonds = row.Int(Column::GemNum);
  // An item id of "0" means that the level has no prize.
  if (row[Column::ItemID] != "0") prize.emplace(row[Column::ItemID], row[Column::Num], row[Column::Type]);
  functionName = row[Column::FunName];
  functionIcon = row[Column::FunIcon];
}

// Whole entries are compared, so a claimed 12 doesn't count as 1.
bool GradeReward::IsClaimed(int level) { return Split(kClaimedLevels.Get(), ',').Contains(Str(level)); }

// Adding 5 to "3,4," gives "3,4,5,".
void GradeReward::MarkClaimed(int level) { kClaimedLevels.Set(Str(kClaimedLevels.Get(), level, ",")); }

void GradeReward::GrantPrize() const {
  if (prize) UserData::AddReward(*prize, OutputWay::UpStageReward);
}

}  // namespace game
