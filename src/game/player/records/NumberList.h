#pragma once

#include "game/player/NumberHelper.h"

namespace game {

/// The first `count` numbers of a saved "|"-separated text; one that is absent or empty reads as `missing`.
inline List<int> ReadNumberList(std::string_view text, int count, int missing = 0) {
  const List<std::string> parts = Split(text, '|');
  List<int> numbers;
  for (int index = 0; index < count; ++index) {
    const bool isStored = parts.HasIndex(index) && !parts[index].empty();
    numbers.push_back(isStored ? NumberHelper::ToInteger(parts[index]) : missing);
  }
  return numbers;
}

/// Every number followed by "|".
inline std::string WriteNumberList(const List<int>& numbers) { return Join(numbers, "|") + "|"; }

}  // namespace game
