#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Strings.h"

namespace engine {
namespace {

using Range = std::pair<char32_t, char32_t>;

/// Marks, joiners, variation selectors, skin tones and tags: they belong to the character before them.
constexpr std::array kExtends{
    Range{0x0300, 0x036F}, Range{0x0483, 0x0489},   Range{0x0591, 0x05BD},   Range{0x05BF, 0x05BF},
    Range{0x05C1, 0x05C2}, Range{0x05C4, 0x05C5},   Range{0x05C7, 0x05C7},   Range{0x0610, 0x061A},
    Range{0x064B, 0x065F}, Range{0x0670, 0x0670},   Range{0x06D6, 0x06DC},   Range{0x06DF, 0x06E4},
    Range{0x06E7, 0x06E8}, Range{0x06EA, 0x06ED},   Range{0x0900, 0x0903},   Range{0x093A, 0x094F},
    Range{0x0951, 0x0957}, Range{0x0962, 0x0963},   Range{0x0E31, 0x0E31},   Range{0x0E34, 0x0E3A},
    Range{0x0E47, 0x0E4E}, Range{0x1AB0, 0x1AFF},   Range{0x1DC0, 0x1DFF},   Range{0x200C, 0x200D},
    Range{0x20D0, 0x20FF}, Range{0x302A, 0x302F},   Range{0x3099, 0x309A},   Range{0xFE00, 0xFE0F},
    Range{0xFE20, 0xFE2F}, Range{0x1F3FB, 0x1F3FF}, Range{0xE0020, 0xE007F}, Range{0xE0100, 0xE01EF},
};

/// The pictures that a joiner may glue into one.
constexpr std::array kPictures{
    Range{0x00A9, 0x00A9},   Range{0x00AE, 0x00AE},   Range{0x203C, 0x203C},   Range{0x2049, 0x2049},
    Range{0x2122, 0x2122},   Range{0x2139, 0x2139},   Range{0x2194, 0x21AA},   Range{0x231A, 0x23FA},
    Range{0x24C2, 0x24C2},   Range{0x25AA, 0x25FE},   Range{0x2600, 0x27BF},   Range{0x2934, 0x2935},
    Range{0x2B05, 0x2B55},   Range{0x3030, 0x3030},   Range{0x303D, 0x303D},   Range{0x3297, 0x3299},
    Range{0x1F000, 0x1F1E5}, Range{0x1F200, 0x1F3FA}, Range{0x1F400, 0x1FAFF},
};

constexpr char32_t kJoiner = 0x200D;

bool In(const auto& ranges, char32_t code) {
  return std::ranges::any_of(ranges,
                             [code](const Range& range) { return code >= range.first && code <= range.second; });
}

bool IsFlagHalf(char32_t code) { return code >= 0x1F1E6 && code <= 0x1F1FF; }

/// The parts of a Korean syllable: leading consonant, vowel, trailing consonant, or a whole syllable.
enum class Jamo { None, Lead, Vowel, Trail, LeadVowel, Full };

Jamo JamoOf(char32_t code) {
  constexpr char32_t kFirstSyllable = 0xAC00, kLastSyllable = 0xD7A3, kTrails = 28;
  if ((code >= 0x1100 && code <= 0x115F) || (code >= 0xA960 && code <= 0xA97C)) return Jamo::Lead;
  if ((code >= 0x1160 && code <= 0x11A7) || (code >= 0xD7B0 && code <= 0xD7C6)) return Jamo::Vowel;
  if ((code >= 0x11A8 && code <= 0x11FF) || (code >= 0xD7CB && code <= 0xD7FB)) return Jamo::Trail;
  if (code >= kFirstSyllable && code <= kLastSyllable) {
    return (code - kFirstSyllable) % kTrails == 0 ? Jamo::LeadVowel : Jamo::Full;
  }
  return Jamo::None;
}

bool JamoJoin(char32_t before, char32_t after) {
  const Jamo left = JamoOf(before), right = JamoOf(after);
  switch (left) {
    case Jamo::Lead: return right != Jamo::None && right != Jamo::Trail;
    case Jamo::LeadVowel:
    case Jamo::Vowel: return right == Jamo::Vowel || right == Jamo::Trail;
    case Jamo::Full:
    case Jamo::Trail: return right == Jamo::Trail;
    case Jamo::None: return false;
  }
  return false;
}

bool IsControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

}  // namespace

std::size_t NextCharacter(std::u32string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  const char32_t first = text[at++];
  if (first == U'\r' && at < text.size() && text[at] == U'\n') return at + 1;
  if (IsControl(first)) return at;
  if (IsFlagHalf(first) && at < text.size() && IsFlagHalf(text[at])) ++at;
  for (char32_t last = first; at < text.size(); last = text[at++]) {
    const char32_t next = text[at];
    const bool glued =
        In(kExtends, next) || JamoJoin(last, next) || (last == kJoiner && In(kPictures, next) && In(kPictures, first));
    if (!glued || IsControl(next)) break;
  }
  return at;
}

std::size_t CountCharacters(std::u32string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = NextCharacter(text, at)) ++count;
  return count;
}

std::size_t CharactersEnd(std::u32string_view text, std::size_t count) {
  std::size_t at = 0;
  for (; count > 0 && at < text.size(); --count) at = NextCharacter(text, at);
  return at;
}

}  // namespace engine
