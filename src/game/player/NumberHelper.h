#pragma once

#include "game/Game.h"

namespace game {

/// Tolerant parses, which log bad text and read it as zero, and the short texts of large numbers.
struct NumberHelper {
  static int ToInteger(std::string_view text);
  /// For Unix seconds, which no longer fit in 32 bits from 2038 on.
  static std::int64_t ToLong(std::string_view text);
  static float ToFloat(std::string_view text);
  static double ToDouble(std::string_view text);
  static bool ToBool(std::string_view text);
  /// Each item of a "|" list.
  static List<int> ToIntegers(std::string_view cell);

  /// "999", "1.23 K", "1 M": at most two decimals, cut off.
  static std::string FormatNumber(float num);
  /// The same below ten million; from there "12.3M", "1aa", with at most one decimal, rounded.
  static std::string DoubleFormatNumber(double num);
  static std::string ToStringScientific(float num) { return FormatNumber(num); }
  static std::string DoubleToStringScientific(double num) { return DoubleFormatNumber(num); }
};

}  // namespace game
