#include <fmt/format.h>

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

/// A magnitude as significant digits d.ddd times ten to `exponent`. Rounding these, rather than the binary value,
/// makes 0.15F show as "0.2".
struct Decimal {
  Decimal(double magnitude, int precision) {
    const auto parts = Split(fmt::format("{:.{}e}", magnitude, precision - 1), 'e');
    digits = Replace(parts[0], ".", "");
    exponent = ParseInt(parts[1]);
  }

  char DigitAt(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
  }

  /// With that many decimals; halves round away from zero.
  std::string Fixed(int decimals) const {
    std::string text = "0";
    for (int power = std::max(exponent, 0); power >= -decimals; --power) text += DigitAt(power);
    if (DigitAt(-decimals - 1) >= '5') {
      auto digit = text.rbegin();
      for (; *digit == '9'; ++digit) *digit = '0';
      ++*digit;
    }
    if (text.front() == '0') text.erase(0, 1);
    if (decimals > 0) text.insert(text.size() - decimals, ".");
    return text;
  }

  std::string digits;
  int exponent;
};

std::string DropZeros(std::string text, int keptDecimals = 0) {
  const auto point = text.find('.');
  if (point == std::string::npos) return text;
  while (text.back() == '0' && text.size() > point + 1 + keptDecimals) text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string General(const Decimal& value, int precision) {
  constexpr int kSmallestPlainExponent = -5;
  if (value.exponent > kSmallestPlainExponent && value.exponent < precision) {
    return DropZeros(value.Fixed(precision - 1 - value.exponent));
  }
  const std::string mantissa = DropZeros(value.digits.substr(0, 1) + "." + value.digits.substr(1));
  return fmt::format("{}E{:+03}", mantissa, value.exponent);
}

std::string PadWholePart(const std::string& text, int width) {
  const int whole = static_cast<int>(std::min(text.find('.'), text.size()));
  return std::string(std::max(width - whole, 0), '0') + text;
}

std::string ByPattern(const Decimal& value, std::string_view pattern) {
  const char kind = ToUpper(pattern).front();
  if (kind == 'F') return value.Fixed(pattern.size() > 1 ? ParseInt(pattern.substr(1)) : 2);
  if (kind == 'D') return PadWholePart(value.Fixed(0), pattern.size() > 1 ? ParseInt(pattern.substr(1)) : 1);
  if (pattern.find_first_not_of("0#.") != std::string_view::npos) Fail(Str("Unknown number format ", pattern));
  const auto sides = Split(pattern, '.');
  const std::string decimals = sides.Count() > 1 ? sides[1] : "";
  const auto zeros = [](const std::string& side) { return static_cast<int>(std::ranges::count(side, '0')); };
  return PadWholePart(DropZeros(value.Fixed(static_cast<int>(decimals.size())), zeros(decimals)), zeros(sides[0]));
}

std::string Placeholder(std::string_view inside, std::initializer_list<Printable> values) {
  const auto colon = std::min(inside.find(':'), inside.size());
  const int index = ParseInt(inside.substr(0, colon));
  if (index < 0 || index >= static_cast<int>(values.size())) Fail(Str("No value for {", inside, "}"));
  return values.begin()[index].Print(inside.substr(std::min(colon + 1, inside.size())));
}

}  // namespace

std::string Printable::Print(std::string_view pattern) const {
  if (digits == 0 || (digits == kWhole && pattern.empty())) return text;
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "Infinity" : "-Infinity";
  const Decimal value(std::abs(number), digits);
  const std::string magnitude = pattern.empty() ? General(value, digits) : ByPattern(value, pattern);
  const bool showsZero = magnitude.find_first_not_of("0.") == std::string::npos;
  return number < 0 && !showsZero ? "-" + magnitude : magnitude;
}

std::string Concatenate(std::initializer_list<Printable> pieces) { return Join(pieces, ""); }

std::string FormatList(std::string_view pattern, std::initializer_list<Printable> values) {
  std::string result;
  while (!pattern.empty()) {
    std::size_t used = 1;
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      result += pattern.front();
      used = 2;
    } else if (pattern.front() == '{') {
      const auto close = pattern.find('}');
      if (close == std::string_view::npos) Fail(Str("Unclosed brace in \"", pattern, "\""));
      result += Placeholder(pattern.substr(1, close - 1), values);
      used = close + 1;
    } else {
      result += pattern.front();
    }
    pattern.remove_prefix(used);
  }
  return result;
}

}  // namespace engine
