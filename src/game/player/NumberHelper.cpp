/*
 * Turns text into numbers without failing on bad input, and large numbers into short text with a
 * suffix. Shortening works in groups of three digits: the exponent of ten picks the suffix, and
 * its remainder scales the figure shown. Doubles take one of two routes, depending on whether
 * their text is in exponent form.
 */
#include "game/player/NumberHelper.h"

#include "game/shell/Log.h"

namespace game {
namespace {

constexpr int kDigitsPerSuffix = 3;

template <class T>
T OrZero(std::optional<T> value, std::string_view kind, std::string_view text) {
  if (!value) Log::Error(Str("Try Parse ", kind, " Error: ", text));
  return value.value_or(T{});
}

// The suffixes rise by a factor of 1000 each. Seven series of 52 letters follow the first four, so
// "aa" is entry 4 and stands for 10 to the 15th.
List<std::string> MakeSuffixes() {
  struct Series {
    const char* prefix;
    int repeats;
  };
  List<std::string> suffixes = {"K", "M", "B", "T"};
  for (const Series series : {Series{"", 2}, {"", 3}, {"$", 2}, {"$$", 1}, {"@", 2}, {"@@", 1}, {"#", 2}}) {
    for (const char letter : std::string_view("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) {
      suffixes.push_back(series.prefix + std::string(series.repeats, letter));
    }
  }
  return suffixes;
}

// The exponent must be at least 3, or the index falls below 0. From 3 to 5 it gives entry 0, "K",
// and from 6 to 8 "M".
const std::string& SuffixOf(int exponent) {
  static const List<std::string> suffixes = MakeSuffixes();
  return suffixes[exponent / kDigitsPerSuffix - 1];
}

// Takes 0 to 99: 50 gives ".5", 5 gives ".05" and 0 gives nothing.
std::string Decimals(int hundredths) {
  if (hundredths < 1) return "";
  return hundredths % 10 == 0 ? Str(".", hundredths / 10) : Format(".{0:00}", hundredths);
}

/// From text such as "1.5E+20".
std::string ShortenScientific(std::string_view text) {
  const List<std::string> parts = Split(text, 'E');
  const int exponent = ParseInt(parts[1]);
  if (exponent < kDigitsPerSuffix) return "0";
  // For "1.5E+20" the remainder is 2, so the figure is 150, and 20 / 3 - 1 picks entry 5: "150bb".
  const float figure = ParseFloat(parts[0]) * static_cast<float>(std::pow(10, exponent % kDigitsPerSuffix));
  return Format("{0:0.#}{1}", figure, SuffixOf(exponent));
}

}  // namespace

int NumberHelper::ToInteger(std::string_view text) { return OrZero(TryParseInt(text), "Integer", text); }
std::int64_t NumberHelper::ToLong(std::string_view text) { return OrZero(TryParseLong(text), "Integer", text); }
float NumberHelper::ToFloat(std::string_view text) { return OrZero(TryParseFloat(text), "Float", text); }
double NumberHelper::ToDouble(std::string_view text) { return OrZero(TryParseDouble(text), "Double", text); }
bool NumberHelper::ToBool(std::string_view text) { return OrZero(TryParseBool(text), "Bool", text); }

List<int> NumberHelper::ToIntegers(std::string_view cell) {
  List<int> numbers;
  for (const std::string& item : Split(cell, '|')) numbers.push_back(ToInteger(item));
  return numbers;
}

std::string NumberHelper::FormatNumber(float num) {
  const float whole = std::abs(std::floor(num));
  // Leaving early also keeps the exponent below at 3 or more, as SuffixOf needs.
  if (!std::isfinite(whole) || whole < 1000) return Str(whole);
  const int exponent = FloorToInt(static_cast<float>(std::log10(static_cast<double>(whole))));
  // 12345 has exponent 4 and is divided by 10 to the 3rd; 12.345 then splits into 12 and 34
  // hundredths, which gives "12.34 K".
  const float figure = whole / static_cast<float>(std::pow(10, exponent - exponent % kDigitsPerSuffix));
  const float units = std::floor(figure);
  return Str(num < 0 ? "-" : "", units, Decimals(FloorToInt((figure - units) * 100)), " ", SuffixOf(exponent));
}

std::string NumberHelper::DoubleFormatNumber(double num) {
  std::string text = Str(num);
  if (!std::isfinite(num)) return text;
  if (Contains(text, "E")) return ShortenScientific(text);
  const float narrowed = ParseFloat(text);
  // A float's text turns to exponent form sooner than a double's, so 12345678 passes the test
  // above but is caught here and becomes "12.3M".
  return Contains(Str(narrowed), "E") ? ShortenScientific(Str(narrowed)) : FormatNumber(narrowed);
}

}  // namespace game
