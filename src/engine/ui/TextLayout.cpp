/*
 * Breaks a text into lines and places its glyphs, shrinking it when the box is too small. The
 * glyphs come styled from ReadMarkup; Set then tries smaller and smaller scales in two rounds, the
 * second going further down and, for wrapping text, splitting words. Lines and size stay unscaled
 * meanwhile, and the box is enlarged instead, so the scale is applied to the glyphs just once, in
 * Place. A Typesetter can be used once, since Set moves its glyphs out.
 */
#include "engine/ui/TextLayout.h"

#include <span>

#include "engine/ui/TextMarkup.h"

namespace engine {
namespace {

/// A text shrinks this far before it splits a word, or wraps in a box made for one line.
constexpr float kGentleScale = 0.64F;
constexpr float kSmallestScale = 0.4F;
constexpr float kShrinkStep = 0.97F;
constexpr float kTolerance = 0.01F;
/// In ems: the blank part of a line's height, which may stick out of the box.
constexpr float kLeading = Font::kLineHeight - 1;

constexpr std::u32string_view kNeverStartsLine =
    U",.!?:;)]}%，。、！？：；）】》〉」』〕］｝％”’…～·・ー々ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《〈「『〔［｛“‘¥￥$";

/// Chinese and Japanese break anywhere; Korean, like English, between words.
bool StandsAlone(char32_t character) {
  return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xF900 && character <= 0xFFEF) ||
         character >= 0x20000;
}

bool MayBreakBetween(const PlacedGlyph& before, const PlacedGlyph& after, std::u32string_view breaksAfter) {
  // The order of the tests matters: what may not start a line wins over `breaksAfter`, which wins
  // over what may not end one. Blanks cannot start a line after a soft break, so they stay with
  // the word before.
  if (after.IsBlank() || kNeverStartsLine.find(after.character) != std::u32string_view::npos) return false;
  if (breaksAfter.find(before.character) != std::u32string_view::npos) return true;
  if (kNeverEndsLine.find(before.character) != std::u32string_view::npos) return false;
  // A hyphen before a digit does not break, so "-5" and "1-2" stay whole while "a-b" may split
  // after the hyphen.
  const bool followsHyphen = before.character == U'-' && after.character > U'9';
  return before.IsBlank() || followsHyphen || StandsAlone(before.character) || StandsAlone(after.character);
}

struct Line {
  std::size_t begin = 0, end = 0;
  float width = 0;
  /// The largest on the line.
  float fontSize = 0;
};

enum class Breaks { Written, BetweenWords, Anywhere };

/// Breaks one text into lines, at smaller and smaller scales until they fit.
class Typesetter {
 public:
  Typesetter(std::string_view text, const TextStyle& given) : style(given), glyphs(ReadMarkup(text, given)) {}

  TextLayout Set() && {
    // Asks for one full line step plus one em. A lower box is first tried with the written line
    // breaks alone.
    const bool holdsTwoLines = style.box.y >= style.fontSize * (Font::kLineHeight * style.lineSpacing + 1);
    // The second round runs just when the first fails. Place then uses the lines, size and scale
    // of the last try, whether or not it fit.
    const bool fits = ShrinkToFit(style.wrap && holdsTwoLines ? Breaks::BetweenWords : Breaks::Written, kGentleScale) ||
                      ShrinkToFit(style.wrap ? Breaks::Anywhere : Breaks::Written, kSmallestScale);
    const Vec2 end = Place();
    return {std::move(glyphs), size * scale, static_cast<int>(lines.size()), scale, !fits, end};
  }

 private:
  bool ShrinkToFit(Breaks breaks, float smallest) {
    // Goes 1, 0.97, 0.9409 and so on. The max makes the last step land exactly on `smallest`, so
    // the equality test below ends the loop.
    for (scale = 1;; scale = std::max(smallest, scale * kShrinkStep)) {
      const Vec2 room = style.box / scale + kTolerance;
      BreakLines(breaks == Breaks::Written ? TextStyle::kUnbounded : room.x, breaks == Breaks::Anywhere);
      if (size.x <= room.x && size.y - kLeading * lines.front().fontSize <= room.y) return true;
      if (scale == smallest) return false;
    }
  }

  void BreakLines(float width, bool splitsWords) {
    lines.clear();
    for (std::size_t begin = 0; begin < glyphs.size(); begin = lines.back().end) {
      lines.push_back(Measure(begin, EndOfLine(begin, width, splitsWords)));
    }
    // An empty text, or one that ends in a newline, gets an empty last line. This also keeps
    // `lines.front()` valid.
    if (glyphs.empty() || glyphs.back().character == U'\n') lines.push_back(Measure(glyphs.size(), glyphs.size()));
    // Makes up for the spacing of the first line, which takes its plain height h: at spacing 1.5,
    // -0.5h + 1.5h = h.
    size = {0, lines.front().fontSize * Font::kLineHeight * (1 - style.lineSpacing)};
    for (const Line& line : lines) {
      size = {std::max(size.x, line.width), size.y + line.fontSize * Font::kLineHeight * style.lineSpacing};
    }
  }

  std::size_t EndOfLine(std::size_t begin, float width, bool splitsWords) const {
    std::size_t lastBreak = begin;
    float used = 0;
    for (std::size_t at = begin; at < glyphs.size(); ++at) {
      if (glyphs[at].character == U'\n') return at + 1;
      if (at > begin && MayBreakBetween(glyphs[at - 1], glyphs[at], style.breaksAfter)) lastBreak = at;
      used += glyphs[at].advance;
      if (used <= width || glyphs[at].IsBlank()) continue;
      // Breaks at the last allowed place, or inside the word if that is permitted. Otherwise the
      // word runs on too wide until the next break. Both returns lie beyond `begin`, so BreakLines
      // always moves forward.
      if (lastBreak > begin) return lastBreak;
      if (splitsWords && at > begin) return at;
    }
    return glyphs.size();
  }

  /// Blanks at the end of a line take no room, except at the end of the text.
  Line Measure(std::size_t begin, std::size_t end) const {
    // A line without characters has no glyph to take its height from, so it uses the style's size.
    Line line{begin, end, 0, begin == end ? style.fontSize : 0};
    float used = 0;
    for (std::size_t at = begin; at < end; ++at) {
      used += glyphs[at].advance;
      if (!glyphs[at].IsBlank() || end == glyphs.size()) line.width = used;
      line.fontSize = std::max(line.fontSize, glyphs[at].fontSize);
    }
    return line;
  }

  /// Gives the caret after the last character.
  Vec2 Place() {
    Vec2 caret(0);
    float bottom = size.y / 2 - lines.front().fontSize * Font::kLineHeight * (1 - style.lineSpacing);
    for (const Line& line : lines) {
      const float height = line.fontSize * Font::kLineHeight;
      bottom -= height * style.lineSpacing;
      // With a text 100 wide, a line of 60 starts at -50, -30 or -10 for a `justify` of 0, 0.5 or
      // 1, before scaling.
      caret = Vec2((size.x - line.width) * style.justify - size.x / 2, bottom + height / 2) * scale;
      for (PlacedGlyph& placed : std::span(glyphs).subspan(line.begin, line.end - line.begin)) {
        placed.pen = caret - Vec2(0, line.fontSize * Font::kMiddle * scale);
        placed.fontSize *= scale;
        placed.advance *= scale;
        caret.x += placed.advance;
      }
    }
    return caret;
  }

  // Held by reference, so the style must outlive the typesetter; LayOutText uses it up within one
  // expression.
  const TextStyle& style;
  std::vector<PlacedGlyph> glyphs;
  std::vector<Line> lines;
  /// Before scaling.
  Vec2 size{0};
  float scale = 1;
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style) { return Typesetter(text, style).Set(); }

}  // namespace engine
