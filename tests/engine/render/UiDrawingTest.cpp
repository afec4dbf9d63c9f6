/*
 * Draws canvases and checks the colours of single points, the number of draw calls and how the
 * atlas keeps its pictures. `Draw` puts new content over a black background, settles it and stores
 * the frame, which `At` then reads as often as needed without drawing again. The cover tests
 * repaint a file on disk between frames, so the colour that appears tells when the atlas read it.
 */
#include <fstream>

#include "engine/render/Atlas.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

/// Draws at half a pixel to the unit, over black, with one sprite: "framed", red within a blue border of 40.
class UiDrawing : public EngineTest {
 protected:
  UiDrawing() {
    std::ofstream(dataFolder + "/framed.svg") << R"(<svg width="100" height="100" viewBox="0 0 100 100"
        data-slice="40 40 40 40"><rect width="100" height="100" fill="#00f"/>
        <rect x="36" y="36" width="28" height="28" fill="#f00"/></svg>)";
    GetDevice().assetFolder = dataFolder;
    GetDevice().screenSize = context.PixelSize();
  }

  // The last canvas is hidden so that it adds neither pixels nor draw calls to the new one.
  void Draw(const std::string& content) {
    if (canvas) canvas->SetActive(false);
    canvas = Build(R"(<Canvas><Image solid="true" color="#000" inset="0"/>)" + content + "</Canvas>");
    RunFrames();
    // A sprite whose size has just changed is exact from its second frame.
    renderer.DrawFrame();
    renderer.DrawFrame();
    frame = renderer.ReadPixels();
  }

  /// The colour at a point in design units, with one hexadecimal digit for each part.
  std::string At(Vec2 point) const {
    // The origin is the middle of the screen and y points up, while rows count down: (170, 0) is
    // read at column 180 + 85 = 265, row 320.
    const int x = frame.width / 2 + ToInt(point.x / 2), y = frame.height / 2 - ToInt(point.y / 2);
    return DigitsAt(frame, x, y);
  }

  // Must come before the renderer, which is built from it.
  GlContext context{Vec2(360, 640)};
  Renderer renderer{context};
  Ref<Node> canvas;
  Bitmap frame;
};

TEST_F(UiDrawing, PutsTheRightColoursInTheRightPlaces) {
  struct Case {
    std::string content;
    std::vector<std::pair<Vec2, std::string>> colors;
  };
  // The sprite's red starts 36 from its edge. At a size of 400 the border keeps its width, so red
  // ends at 200 - 36 = 164: 155 is red and 170 blue. At a height of 40 the borders of 40 + 40 do
  // not fit and shrink by half, so red reaches 182 and 170 is red.
  const std::string white = R"(<Image solid="true" size="200" )", framed = R"(<Image sprite="framed" )";
  // A clockwise fill of 0.4 sweeps 144 degrees from the top: (80, -60) lies at 127 and is filled,
  // (20, -80) at 166 is not. Turning by 120 degrees about y halves the width, so white ends at 50,
  // and the back still shows. An opacity of 0.6 times an alpha of 0.5 leaves 0.3 of white, 76 or
  // 0x4C, so 444.
  const Case cases[] = {
      {framed + R"(size="400"/>)", {{{155, 155}, "f00"}, {{170, 0}, "00f"}, {{205, 0}, "000"}}},
      {framed + R"(size="400 40"/>)", {{{170, 0}, "f00"}, {{190, 0}, "00f"}}},
      {framed + R"(size="400 100" fill="0.5"/>)", {{{-100, 0}, "f00"}, {{-10, 0}, "00f"}, {{10, 0}, "000"}}},
      {framed + R"(size="400 100" fit="contain" grey="true"/>)", {{{0, 0}, "444"}, {{60, 0}, "000"}}},
      {white + R"(fill="0.4" fillFrom="clockwise"/>)", {{{90, 90}, "fff"}, {{80, -60}, "fff"}, {{20, -80}, "000"}}},
      {white + R"(fill="0.25" fillFrom="top"/>)", {{{0, 60}, "fff"}, {{0, 40}, "000"}}},
      {white + R"(rotation="0 120 0"/>)", {{{44, 90}, "fff"}, {{56, 0}, "000"}}},
      {white + R"(color="#f00"/>)" + white + R"(color="#0f0" additive="true"/>)", {{{0, 0}, "ff0"}}},
      {R"(<AlphaGroup opacity="0.6">)" + white + R"(alpha="0.5"/></AlphaGroup>)", {{{0, 0}, "444"}}},
      {R"(<ClipMask size="100">)" + white + R"(rotation="30"/></ClipMask>)", {{{44, 44}, "fff"}, {{56, 0}, "000"}}},
      {R"(<ClipMask size="10">)" + white + R"(class="SortOverride" sortOrder="1"/></ClipMask>)" + framed + "/>",
       {{{30, 0}, "fff"}}},
      {R"(<Text text="■" fontSize="100" color="#f00" outline="12" outlineColor="#0f0"/>)",
       {{{0, 34}, "f00"}, {{0, -34}, "f00"}, {{46, 0}, "0f0"}, {{60, 0}, "000"}}},
  };
  for (const auto& [content, colors] : cases) {
    Draw(content);
    for (const auto& [point, color] : colors) EXPECT_EQ(At(point), color) << content << point.x << ' ' << point.y;
  }
}

TEST_F(UiDrawing, BatchesSmallThingsAndSkipsWhatIsCovered) {
  const std::string many = R"(<Repeat count="20"><Image sprite="framed"/><Text text="$i"/></Repeat>)";
  Draw(many);
  EXPECT_EQ(renderer.DrawCalls(), 2);
  // The opaque picture spans the screen, so nothing beneath it is drawn and one call is left. At
  // an alpha of 0.9 what lies beneath shows through, and the picture adds a call to the two from
  // before.
  Draw(many + R"(<Image sprite="framed" fit="cover" inset="0"/>)");
  EXPECT_EQ(renderer.DrawCalls(), 1);
  Draw(many + R"(<Image sprite="framed" fit="cover" inset="0" alpha="0.9"/>)");
  EXPECT_EQ(renderer.DrawCalls(), 3);
}

TEST_F(UiDrawing, TheAtlasSharesSizesWhileASpriteGrowsAndStaysWithinItsBudget) {
  constexpr std::size_t kBudget = 4 << 20;
  Atlas atlas;
  std::set<float> widths;
  // Asks for 78 sizes, 410 to 795 in steps of 5, one a frame. At most six widths may come back, so
  // most requests are served with a picture made for another size.
  for (float side = 410; side < 800; side += 5) {
    atlas.BeginFrame(kBudget);
    EXPECT_LE(atlas.Bytes(), kBudget);
    widths.insert(atlas.Get("framed", Vec2(side)).box.Size().x);
  }
  EXPECT_LE(widths.size(), 6U);

  // Asking for 795 a second time in a row means the size has settled, and now the picture has to
  // be exact.
  atlas.BeginFrame(kBudget);
  EXPECT_EQ(atlas.Get("framed", Vec2(795)).box.Size(), Vec2(795)) << "sharp again once it rests";
}

/// A canvas that names a cover, in a frame of `UiDrawing`.
class WarmCover : public UiDrawing {
 protected:
  // Overwrites the file in place. A cover already in the atlas keeps its old colour, so the colour
  // on screen dates the moment it was made.
  void Paint(const char* color) {
    std::ofstream(dataFolder + "/cover.svg") << R"(<svg width="100" height="100" viewBox="0 0 100 100"><rect )"
                                             << R"(width="100" height="100" fill=")" << color << R"("/></svg>)";
  }

  /// The colour in the middle of a window that spreads the cover over the screen.
  std::string Window() {
    const Ref<Node> window = Build(R"(<Canvas><Image sprite="cover" fit="cover" inset="0"/></Canvas>)");
    RunFrames();
    renderer.DrawFrame();
    frame = renderer.ReadPixels();
    return At({0, 0});
  }
};

TEST_F(WarmCover, AWindowSpreadOverTheScreenFindsTheCoverMadeOnAQuietFrame) {
  Paint("#f00");
  canvas = Build(R"(<Canvas warmCover="cover"><Image sprite="framed" size="100"/></Canvas>)");
  RunFrames();
  renderer.DrawFrame();  // busy with the framed sprite, so the cover waits
  Paint("#0f0");
  renderer.DrawFrame();
  // Each colour stands for one moment: red would mean the cover was made on the busy frame, blue
  // that it was made only when the window opened.
  Paint("#00f");
  EXPECT_EQ(Window(), "0f0") << "made on the quiet frame, at the size of the window's";
}

TEST_F(WarmCover, TheAtlasKeepsTheCoverThroughBusyFramesThatOverfillIt) {
  Paint("#0f0");
  canvas = Build(R"(<Canvas warmCover="cover"/>)");
  RunFrames();
  renderer.DrawFrame();
  // From here on, a cover that was dropped and made again would come out blue.
  Paint("#00f");
  // Each frame shows a new picture of 4 MB in place of the last, and the atlas holds 43 MB at this screen size.
  Ref<Node> large;
  // At half a pixel to the unit, 2000 units are 1000 pixels, and 1000 * 1000 * 4 bytes are 4 MB.
  // Twenty of them come to 80 MB, so the atlas has to drop pictures along the way.
  for (int number = 0; number < 20; ++number) {
    std::ofstream(Str(dataFolder, "/large", number, ".svg"))
        << R"(<svg width="100" height="100" viewBox="0 0 100 100"/>)";
    if (large) large->SetActive(false);
    large = Build(Str(R"(<Canvas><Image sprite="large)", number, R"(" size="2000"/></Canvas>)"));
    RunFrames();
    renderer.DrawFrame();
  }
  large->SetActive(false);
  EXPECT_EQ(Window(), "0f0");
}

}  // namespace
