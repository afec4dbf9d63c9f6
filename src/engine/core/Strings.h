#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/core/List.h"

namespace engine {

// Locale-free, strict parses: outer white space and a sign are allowed. The plain forms throw on anything else.
std::optional<int> TryParseInt(std::string_view text);
std::optional<std::int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
/// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);
int ParseInt(std::string_view text);
std::int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);
double ParseDouble(std::string_view text);
bool ParseBool(std::string_view text);

/// Keeps empty pieces, so the empty text gives one.
List<std::string> Split(std::string_view text, char separator);
List<std::string> Split(std::string_view text, std::string_view separator);
/// The pieces between runs of white space.
List<std::string> Words(std::string_view text);
List<int> SplitInts(std::string_view text, char separator = '|');
List<float> SplitFloats(std::string_view text, char separator = '|');
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view piece);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
/// Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Characters as a reader sees them: a letter with its marks, a Korean syllable typed in parts, a flag, or a picture
// joined from several.
/// Where the character that begins at `at` ends.
std::size_t NextCharacter(std::u32string_view text, std::size_t at);
std::size_t CountCharacters(std::u32string_view text);
/// Where the first `count` characters end.
std::size_t CharactersEnd(std::u32string_view text, std::size_t count);

/// One value on its way into text. Floats show 7 digits and doubles 15 ("1E+07"), bools "True" and "False",
/// named enumerations their names.
class Printable {
 public:
  Printable(std::string_view value) : text(value) {}
  Printable(const std::string& value) : text(value) {}
  Printable(const char* value) : text(value) {}
  Printable(char value) : text(1, value) {}
  Printable(bool value) : text(value ? "True" : "False") {}
  Printable(float value) : number(value), digits(7) {}
  Printable(double value) : number(value), digits(15) {}
  template <std::integral T>
  Printable(T value) : text(std::to_string(value)), number(static_cast<double>(value)), digits(kWhole) {}
  template <NamedEnum E>
  Printable(E member) : text(NameOf(member)) {}

  /// `pattern` is empty, "D2", "F1", or digits such as "00", "0.0" and "0.##".
  std::string Print(std::string_view pattern = {}) const;

 private:
  static constexpr int kWhole = 19;
  std::string text;
  double number = 0;
  int digits = 0;
};

std::string Concatenate(std::initializer_list<Printable> pieces);
std::string FormatList(std::string_view pattern, std::initializer_list<Printable> values);

/// The values' texts, one after another: `Str("A", level)`.
std::string Str(const auto&... pieces) { return Concatenate({Printable(pieces)...}); }

/// Fills "{0}", "{0:00}", "{1:D2}" and "{0:F1}"; throws when an index has no value.
std::string Format(std::string_view pattern, const auto&... values) {
  return FormatList(pattern, {Printable(values)...});
}

std::string Join(const auto& items, std::string_view separator) {
  std::string joined;
  bool first = true;
  for (const auto& item : items) {
    if (!first) joined += separator;
    joined += Printable(item).Print();
    first = false;
  }
  return joined;
}

}  // namespace engine
