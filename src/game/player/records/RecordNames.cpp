// The names of the records that the game keeps.

#include "game/activities/ranks/RankType.h"
#include "game/player/records/RecordManager.h"

namespace game {
namespace {

/// Those that a full cloud save leaves out; their values still travel one by one.
const List<std::string> kOtherRecords = Words("Chest TreasureCard SoldierBox ShopFirstBuy FreeGold ArenaRank");

/// Each day's activity battles have a record of their own, named after the day: "Activity2024-05-01".
bool IsDayOfActivities(std::string_view record) {
  constexpr std::string_view kStart = "Activity";
  constexpr std::string_view kDay = "0000-00-00";
  if (!record.starts_with(kStart) || record.size() != kStart.size() + kDay.size()) return false;
  const std::string_view day = record.substr(kStart.size());
  for (std::size_t index = 0; index < kDay.size(); ++index) {
    const bool isDigit = day[index] >= '0' && day[index] <= '9';
    if (kDay[index] == '-' ? day[index] != '-' : !isDigit) return false;
  }
  return true;
}

/// The leaderboards keep their last download, each under its own name.
bool IsBoard(const std::string& record) {
  const auto board = TryParseEnum<RankType>(record);
  return board && *board != RankType::None && *board != RankType::End;
}

}  // namespace

bool RecordManager::IsKnownRecord(const std::string& record) {
  return recordNames.Contains(record) || kOtherRecords.Contains(record) || IsDayOfActivities(record) || IsBoard(record);
}

}  // namespace game
