#include "engine/render/Parallel.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kOpen = TextStyle::kUnbounded;

/// The text with a "|" wherever a new line starts.
std::string Lines(const TextLayout& layout) {
  std::u32string shown;
  // Needs at least one glyph. A break is known by a change of baseline alone, so glyphs of mixed
  // sizes on one line do not count as one.
  float baseline = layout.glyphs.front().pen.y;
  for (const PlacedGlyph& placed : layout.glyphs) {
    if (std::exchange(baseline, placed.pen.y) != placed.pen.y) shown += U'|';
    if (placed.character != U'\n') shown += placed.character;
  }
  return EncodeUtf8(shown);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  // 80 units hold four full-width characters. A full stop may not start a line nor an opening
  // bracket end one, so the break comes earlier; a number moves down whole, and a backslash
  // followed by n breaks like a real line feed.
  const std::pair<const char*, const char*> cases[] = {
      {"天地玄黄宇宙", "天地玄黄|宇宙"},
      {"天地玄黄。宇宙", "天地玄|黄。宇宙"},
      {"天地玄（黄）", "天地玄|（黄）"},
      {"天地玄12345", "天地玄|12345"},
      {"one two three", "one two |three"},
      {"영웅 업그레이", "영웅 |업그레이"},
      {"a\nb\\nc", "a|b|c"},
      {"WWWWWWWWWWWW", "WWWW|WWWW|WWWW"},
  };
  for (const auto& [text, lines] : cases)
    EXPECT_EQ(Lines(LayOutText(text, {.fontSize = 20, .box = {80, kOpen}})), lines);
}

TEST(TextLayout, ShrinksToFitItsBox) {
  const auto within = [](const char* text, Vec2 box) { return LayOutText(text, {.fontSize = 20, .box = box}); };
  EXPECT_EQ(within("天地玄黄", {80, 20}).scale, 1);
  EXPECT_EQ(within("天地玄黄宇", {80, 50}).lineCount, 2);

  // Two lines need 50 units, so a height of 40 forces one line shrunk to about 80 / 100. The
  // number has height to spare but is shrunk rather than broken.
  for (const TextLayout& oneLine : {within("天地玄黄宇", {80, 40}), within("123456789", {80, 200})}) {
    EXPECT_EQ(oneLine.lineCount, 1);
    EXPECT_THAT(oneLine.size.x, testing::AllOf(testing::Gt(76), testing::Le(80.01F)));
    EXPECT_FALSE(oneLine.overflows);
  }
  EXPECT_TRUE(within("天地玄黄宇宙洪荒日月盈昃", {0, 0}).overflows);
}

TEST(TextLayout, TagsNestAndAnythingElseIsText) {
  // Equal colours still nest and close one by one, so d is red again. The surplus closing tag
  // vanishes, while the unknown tag stays as text.
  const auto layout = LayOutText(
      "a<color=red>b<color=#00ff0080><color=#00ff0080>c</color></color><b>d</b></color></color><size=40><e></size>",
      {});
  ASSERT_EQ(Lines(layout), "abcd<e>");
  const auto& glyphs = layout.glyphs;
  EXPECT_FALSE(glyphs[0].color || glyphs[4].color);
  EXPECT_EQ(glyphs[1].color, Color::Parse("red"));
  EXPECT_EQ(glyphs[2].color, Color::Parse("#00ff0080"));
  EXPECT_EQ(glyphs[3].color, Color::Parse("red"));
  EXPECT_TRUE(glyphs[3].glyph.bold && !glyphs[4].glyph.bold);
  EXPECT_EQ(glyphs[5].fontSize, 40);
}

TEST(TextLayout, TheFontHasEveryScriptOfTheGame) {
  // Glyph 0 is what a font gives for a character it lacks.
  for (const PlacedGlyph& placed : LayOutText("汉漢かカ한¥￥×", {}).glyphs) EXPECT_NE(placed.glyph.index, 0U);
}

using TextComponent = EngineTest;

TEST(TextLayout, GlyphsDrawnOnManyThreadsAtOnceAreThoseDrawnOneByOne) {
  std::vector<Glyph> glyphs;
  for (char32_t character = U'天'; glyphs.size() < 96; character += 37) {
    glyphs.push_back(Font::Find(character, glyphs.size() % 2 == 1));
  }
  const auto draw = [&glyphs](std::size_t index) { return Font::Rasterize(glyphs[index], 26, 2).rgba; };
  std::vector<std::vector<std::uint8_t>> alone(glyphs.size()), together(glyphs.size());
  for (std::size_t index = 0; index < glyphs.size(); ++index) alone[index] = draw(index);
  // Both lists have their full size beforehand, so each call writes to a slot of its own and needs
  // no lock.
  InParallel(glyphs.size(), [&](std::size_t index) { together[index] = draw(index); });
  EXPECT_EQ(together, alone);
}

TEST_F(TextComponent, FollowsItsContentAndReportsWhenCramped) {
  const auto text =
      Build(R"(<Text size="100 auto" fontSize="20" align="left" text="&lt;b>天地&lt;/b>"/>)")->Peek<Text>();
  EXPECT_EQ(text->ShownText(), "天地");
  // Tags take no caret places: two characters of 20 from the left edge at -50 give -10.
  EXPECT_NEAR(Distance(text->CaretPosition(2), Vec2(-10, 0)), 0, 0.01);

  // The tags now show as typed, which wraps the text onto two lines, 50 high.
  text->SetPlainText("<b>天地玄黄</b>");
  text->Arrange();
  EXPECT_EQ(text->ShownText(), text->GetText());
  EXPECT_EQ(text->GetNode().Size(), Vec2(100, 50));
  EXPECT_FALSE(text->IsCramped());

  text->GetNode().SetSize({100, 25});
  EXPECT_TRUE(text->IsCramped());
}

}  // namespace
