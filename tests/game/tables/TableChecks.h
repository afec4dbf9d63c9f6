/*
 * Shared checks for the table tests: reward kinds and roster limits, row and column walkers, and
 * matchers. They report through the test framework, so callers need no result from them, and
 * `ExpectReward` settles what counts as obtainable.
 */
#pragma once

#include <gmock/gmock.h>

#include "game/tables/EquipmentTables.h"
#include "game/tables/HeroTables.h"
#include "game/tables/PlayerTables.h"

namespace game {

// Kinds of reward.
inline constexpr int kItem = 0, kEquipment = 1, kHero = 2;
inline constexpr int kLastRosterHero = 15;
inline constexpr int kMaxHeroLevel = 600;
/// Line-ups keep to the ten ordinary heroes, the only ones that every mode can show.
inline constexpr int kOrdinaryHeroes = 10;

inline auto Between(auto low, auto high) { return testing::AllOf(testing::Ge(low), testing::Le(high)); }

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
  // Walks the numeric values, so the enum must declare the wanted columns side by side.
  for (int value = ValueOf(first); value <= ValueOf(last); ++value) columns.push_back(static_cast<Column>(value));
  return columns;
}

inline void ExpectWeights(const List<int>& weights, size_t mostEntries) {
  EXPECT_THAT(weights, testing::AllOf(testing::SizeIs(testing::Le(mostEntries)), testing::Each(testing::Ge(0))));
  // An empty list passes the check above, but its sum of 0 fails here.
  EXPECT_GT(Sum(weights), 0);
}

template <class Table>
List<int> ColumnOf(auto column) {
  List<int> numbers;
  for (const auto& row : Table::Rows()) numbers.push_back(row.Int(column));
  return numbers;
}

MATCHER(RisesFromAboveZero, "") {
  // Equal neighbours count as a break, so 1, 2, 2 fails. The list must not be empty, as `front`
  // reads its first entry.
  return arg.front() > 0 && std::ranges::adjacent_find(arg, std::greater_equal()) == arg.end();
}

inline bool IsObtainable(const std::string& key, int kind) {
  if (kind == kEquipment) return DataEquipLevel::HasRow(key);
  // The number after the letter decides: A15 passes, and A16 is refused even though it has a row.
  if (kind == kHero) return DataHeroConfig::HasRow(key) && ParseInt(key.substr(1)) <= kLastRosterHero;
  return kind == kItem && DataItem::HasRow(key);
}

inline void ExpectReward(const std::string& key, int kind, int count) {
  EXPECT_TRUE(IsObtainable(key, kind) && count > 0) << count << " of " << key << ", kind " << kind;
}

}  // namespace game
