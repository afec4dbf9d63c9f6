#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Font.h"

namespace engine {

/// How a text is set, in any one unit of length.
struct TextStyle {
  static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

  float fontSize = 28;
  bool bold = false;
  bool markup = true;
  bool wrap = true;
  float lineSpacing = 1;
  /// Where shorter lines stand: 0 is left and 1 right.
  float justify = 0.5F;
  /// The text wraps and shrinks to stay within this.
  Vec2 box{kUnbounded};
  /// A line may also break after any of these, as after a comma that runs straight into a word or an address.
  std::u32string breaksAfter;

  bool operator==(const TextStyle&) const = default;
};

/// A character in its place.
struct PlacedGlyph {
  char32_t character = 0;
  Glyph glyph;
  float fontSize = 0;
  /// The start of its baseline, from the middle of the whole text, y up.
  Vec2 pen{0};
  float advance = 0;
  /// The colour that a tag gives it, in place of the text's own.
  std::optional<Color> color;

  bool IsBlank() const { return character <= U' ' || character == U'\u3000'; }
};

/// A text broken into lines.
struct TextLayout {
  /// Every character but the tags, blank ones too.
  std::vector<PlacedGlyph> glyphs;
  Vec2 size{0};
  int lineCount = 0;
  /// Below 1 when the text was shrunk to fit.
  float scale = 1;
  bool overflows = false;
  /// The middle of a caret after the last character.
  Vec2 end{0};
};

/// Needs no GL, and gives the same at every display scale.
TextLayout LayOutText(std::string_view text, const TextStyle& style);

}  // namespace engine
