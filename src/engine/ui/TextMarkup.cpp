/*
 * Turns a text with tags into a flat row of styled glyphs in a single pass. At each position
 * TakeTag looks for a tag and applies it to the stacks in OpenTags; if there is none, the
 * character is styled from the tops of those stacks. Positions are left to the layout.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/core/Strings.h"

namespace engine {
namespace {

constexpr std::size_t kLongestTag = 32;
constexpr float kLargestFontSize = 500;

/// The tags that are open at one point of a text.
class OpenTags {
 public:
  // The text's own style lies at the bottom of each stack, and Close leaves it there, so `back()`
  // is valid even after stray closing tags. An empty colour stands for the text's own.
  explicit OpenTags(const TextStyle& style) : colors(1), sizes{style.fontSize}, weights{style.bold} {}

  /// Takes what stands between "<" and ">"; false when that is no tag.
  bool Apply(const std::string& tag) {
    if (tag == "/color") return Close(colors);
    if (tag == "/size") return Close(sizes);
    if (tag == "/b") return Close(weights);
    if (tag == "b") return Open(weights, true);
    const std::string value = Replace(tag.substr(tag.find('=') + 1), "\"", "");
    if (tag.starts_with("color=")) {
      Color color;
      // An unreadable colour repeats the current one, so that its closing tag still has something
      // to pop. An unreadable size is no tag and stays as text.
      return Open(colors, Color::TryParse(Trim(value), color) ? color : colors.back());
    }
    const auto size = tag.starts_with("size=") ? TryParseFloat(value) : std::nullopt;
    return size && Open(sizes, Clamp(*size, 1, kLargestFontSize));
  }

  PlacedGlyph Style(char32_t character) const {
    PlacedGlyph placed{.character = character, .fontSize = sizes.back(), .color = colors.back()};
    // A newline keeps its font size, which gives a blank line its height, but has no glyph or
    // advance. A tab is set as a space.
    if (character < U' ' && character != U'\t') return placed;
    placed.glyph = Font::Find(std::max(character, U' '), weights.back());
    placed.advance = Font::Advance(placed.glyph) * placed.fontSize;
    return placed;
  }

 private:
  static bool Open(auto& stack, auto value) {
    stack.push_back(value);
    return true;
  }
  static bool Close(auto& stack) {
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  std::vector<std::optional<Color>> colors;
  std::vector<float> sizes;
  std::vector<bool> weights;
};

/// The length of the tag with which `rest` starts, which is then applied, or 0.
std::size_t TakeTag(std::u32string_view rest, OpenTags& tags) {
  if (rest.front() != U'<') return 0;
  // Both brackets must lie within 32 characters, or the "<" is plain text.
  const std::size_t end = rest.substr(0, kLongestTag).find(U'>');
  return end != std::u32string_view::npos && tags.Apply(ToLower(EncodeUtf8(rest.substr(1, end - 1)))) ? end + 1 : 0;
}

}  // namespace

std::vector<PlacedGlyph> ReadMarkup(std::string_view text, const TextStyle& style) {
  const std::u32string characters = style.markup ? DecodeUtf8(Replace(text, "\\n", "\n")) : DecodeUtf8(text);
  OpenTags tags(style);
  std::vector<PlacedGlyph> glyphs;
  for (std::u32string_view rest = characters; !rest.empty();) {
    const std::size_t tagLength = style.markup ? TakeTag(rest, tags) : 0;
    if (tagLength == 0) glyphs.push_back(tags.Style(rest.front()));
    rest.remove_prefix(std::max<std::size_t>(tagLength, 1));
  }
  return glyphs;
}

}  // namespace engine
