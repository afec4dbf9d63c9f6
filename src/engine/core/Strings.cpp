/*
 * Parses, splits and re-encodes text by fixed rules, independent of locale. Number parsing goes
 * through one strict template, and the throwing forms only add an error to the optional ones.
 * Splitting is the base for replacing text and reading number lists, so its handling of empty
 * pieces carries over to them. UTF-8 is decoded one character at a time, with malformed input
 * replaced.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

#include "engine/core/Error.h"

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char32_t kReplacement = 0xFFFD;

template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no plus sign, so one is dropped here. "+-5" keeps its plus and is therefore
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Stopping early is a failure too, so "12a" gives nothing instead of 12.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // `from_chars` accepts "inf" and "nan" for floating types.
  if (!std::isfinite(static_cast<double>(value))) return std::nullopt;
  return value;
}

template <class T>
T Require(std::optional<T> value, std::string_view text, const char* kind) {
  if (!value) Fail(Str("\"", text, "\" is not ", kind));
  return *value;
}

// Works on ASCII letters only. The bytes of longer UTF-8 characters lie outside the range and pass
// unchanged.
std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& letter : result) {
    if (letter >= from && letter <= from + ('z' - 'a')) letter = static_cast<char>(letter - from + to);
  }
  return result;
}

/// Reads one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  const int extra = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the lead's payload: 5, 4 or 3 bits. For E2 82 AC it leaves 2, and the loop then
  // builds 0x82 and 0x20AC.
  char32_t code = lead & (0x3FU >> extra);
  for (int taken = 0; taken < extra; ++taken) {
    // The unexpected byte stays in `text` and is read as the next lead, so C3 41 gives the
    // replacement and then "A".
    if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0U) != 0x80) return kReplacement;
    code = code << 6U | (static_cast<unsigned char>(text.front()) & 0x3FU);
    text.remove_prefix(1);
  }
  // Refuses code points written in more bytes than they need. Surrogates are refused below.
  const char32_t least = extra == 1 ? 0x80 : extra == 2 ? 0x800 : 0x10000;
  return code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) ? kReplacement : code;
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) { return TryParseNumber<int>(text); }
std::optional<std::int64_t> TryParseLong(std::string_view text) { return TryParseNumber<std::int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParseNumber<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParseNumber<double>(text); }

std::optional<bool> TryParseBool(std::string_view text) {
  const std::string word = ToLower(Trim(text));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

int ParseInt(std::string_view text) { return Require(TryParseInt(text), text, "a whole number"); }
std::int64_t ParseLong(std::string_view text) { return Require(TryParseLong(text), text, "a whole number"); }
float ParseFloat(std::string_view text) { return Require(TryParseFloat(text), text, "a number"); }
double ParseDouble(std::string_view text) { return Require(TryParseDouble(text), text, "a number"); }
bool ParseBool(std::string_view text) { return Require(TryParseBool(text), text, "true or false"); }

List<std::string> Split(std::string_view text, char separator) { return Split(text, std::string_view(&separator, 1)); }

List<std::string> Split(std::string_view text, std::string_view separator) {
  List<std::string> pieces;
  // An empty separator is found at 0 without end, so it is ruled out and the text stays one piece.
  // "a||b" split at "|" gives "a", "" and "b".
  for (auto at = text.find(separator); !separator.empty() && at != std::string_view::npos; at = text.find(separator)) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

List<std::string> Words(std::string_view text) {
  List<std::string> words;
  // The trimmed text starts with the word just stored, so its length is what to skip.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

List<int> SplitInts(std::string_view text, char separator) {
  List<int> numbers;
  // Empty pieces are kept, so an empty text or a trailing separator makes the parse throw.
  for (const auto& piece : Split(text, separator)) numbers.push_back(ParseInt(piece));
  return numbers;
}

List<float> SplitFloats(std::string_view text, char separator) {
  List<float> numbers;
  for (const auto& piece : Split(text, separator)) numbers.push_back(ParseFloat(piece));
  return numbers;
}

// The result points into the caller's text and must not outlive it.
std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Splitting is finished before `to` goes in, so inserted text is not searched again. An empty
  // `from` changes nothing.
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
  std::string bytes;
  for (const char32_t code : text) {
    // Counts the bytes after the lead. 0x20AC needs two: the lead is E2, then six bits each give
    // 82 and AC. For ASCII the loop below does not run.
    const int extra = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    bytes += static_cast<char>(kLeads[extra] | code >> (6 * extra));
    for (int shift = 6 * (extra - 1); shift >= 0; shift -= 6)
      bytes += static_cast<char>(0x80U | (code >> shift & 0x3FU));
  }
  return bytes;
}

}  // namespace engine
