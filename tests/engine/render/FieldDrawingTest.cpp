/*
 * Draws small scenes and compares single pixels, draw calls or counts of blended pixels with
 * values worked out beforehand. `Show` builds a scene under a camera that looks down and runs
 * frames so that it settles; `At` then draws it and reads the colour over one point of the ground.
 * Tests that judge a whole picture call `DrawFrame` and `ReadPixels` themselves, in that order.
 * The emitter and camera tests at the end check numbers without a renderer.
 */
#include <filesystem>
#include <fstream>

#include "engine/render/Camera.h"
#include "engine/render/Emitter.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "support/EngineTest.h"
#include "support/Pixels.h"

using namespace engine;

namespace {

/// Looks straight down on 20 units of black. The model "tile" is a red square of 2, "stack" a red box over a blue
/// one, and "FX/Shapes/glow" is plain white.
class FieldDrawing : public EngineTest {
 protected:
  FieldDrawing() {
    std::ofstream(dataFolder + "/tile.xml") << R"(<Model><Box size="2" color="#f00" skin="1" glow="true"/></Model>)";
    std::ofstream(dataFolder + "/stack.xml") << R"(<Model><Box size="2 1 2" color="#00f" glow="true"/>
        <Box size="2 1 2" pos="0 2 0" color="#f00" glow="true"/></Model>)";
    std::filesystem::create_directories(dataFolder + "/FX/Shapes");
    for (const char* shape : {"glow", "puff"}) {
      std::ofstream(Str(dataFolder, "/FX/Shapes/", shape, ".svg"))
          << R"(<svg width="8" height="8" viewBox="0 0 8 8"><rect width="8" height="8" fill="#fff"/></svg>)";
    }
    // The screen takes the context's size so that the positions the camera computes match pixels
    // of the frame.
    GetDevice().assetFolder = dataFolder;
    GetDevice().screenSize = context.PixelSize();
  }

  // Replaces the scene; the old one is destroyed, as its camera and models would otherwise share
  // the picture. `viewSize` is half the height of the view, so 200 pixels show 20 units, 10 pixels
  // to the unit, with x and z from -10 to 10.
  void Show(const std::string& content) {
    if (scene) scene->Destroy();
    scene =
        Build(R"(<Node><Camera viewSize="10" pos="0 9 0" rotation="90 0 0" background="#000"/>)" + content + "</Node>");
    RunFrames();
  }

  /// The colour over a point of the ground, with one hexadecimal digit for each part.
  std::string At(float x, float z) {
    // Draws anew on each call, so a change made just before, such as hiding a node, shows without
    // running a frame.
    renderer.DrawFrame();
    // Screen positions count up from the bottom and rows of the bitmap down from the top, hence
    // the flip below: z = 5 is at height 150 and so in row 50.
    const Vec2 pixel = Camera::Main()->WorldToScreen({x, 0, z});
    return DigitsAt(renderer.ReadPixels(), ToInt(pixel.x), ToInt(context.PixelSize().y - pixel.y));
  }

  // The renderer is built from the context, so the context must be declared before it. The scene,
  // declared last, is released first.
  GlContext context{Vec2(200)};
  Renderer renderer{context};
  Ref<Node> scene;
};

TEST_F(FieldDrawing, PutsTheRightColoursInTheRightPlaces) {
  struct Case {
    std::string content;
    std::vector<std::pair<Vec2, std::string>> colors;
  };
  // A canvas is 1280 units high here, so 64 of them make one unit of the ground. The model views
  // at 320 therefore stand at z = 5, and a width of 400 reaches from -3.1 to 3.1, which leaves 4.5
  // to the background. With `unitSize` 100 the tile is 200 wide and reaches to 1.6, so 2.5 is
  // already outside it.
  const std::string tile = R"(<Model model="tile" )", land = R"(<Ground area="40" colors="#0f0">)";
  // A tint of #00ff0088 covers 0x88 / 255 = 0.53 of the red tile and leaves red 119 (0x77) and
  // green 136 (0x88), so 780. An alpha of 0.53 over black leaves red 135 (0x87), so 800. The
  // static tile at 10.5 spans 9.5 to 11.5: its centre is out of view, yet the part inside must
  // still be drawn.
  const Case cases[] = {
      {tile + R"(pos="5 0 3"/>)" + tile + R"(pos="-5 0 3" skin="#00f"/>)" + tile + R"(tint="#00ff0088"/>)",
       {{{5, 3}, "f00"}, {{-5, 3}, "00f"}, {{0, 0}, "780"}, {{5, -3}, "000"}}},
      {tile + R"(pos="10.5 0 0" static="true"/>)" + tile + R"(alpha="0.53"/>)", {{{9.8F, 0}, "f00"}, {{0, 0}, "800"}}},
      // A faded model shows its nearest surface only, not what lies inside it.
      {R"(<Model model="stack" alpha="0.53"/>)", {{{0, 0}, "800"}}},
      {tile + R"(/><WorldSprite pos="0 -5 0" size="3 1" pivot="left" billboard="true" color="#0f0"/>)",
       {{{0.5F, 0}, "0f0"}, {{2.5F, 0}, "0f0"}, {{-0.5F, 0}, "f00"}}},
      {R"(<WorldText text="█" fontSize="4" billboard="true" color="#ff0"/>)", {{{0, 0}, "ff0"}, {{4, 0}, "000"}}},
      // A text's outline may be drawn heavier than usual.
      {R"(<WorldText text="█" fontSize="4" outlineWidth="0.3" billboard="true" color="#ff0" outlineColor="#00f"/>)",
       {{{0, 0}, "ff0"}, {{2.4F, 0}, "00f"}, {{3.6F, 0}, "000"}}},
      // The canvas, where the flags are, draws over the numbers of the field.
      {R"(<WorldText text="█" fontSize="4" billboard="true" color="#ff0"/><Canvas><Image solid="true" color="#00f" )"
       R"(size="40 40"/></Canvas>)",
       {{{0, 0}, "00f"}, {{1.2F, 0}, "ff0"}}},
      {tile + R"(pos="5 0 0"/><GroundRing radius="5" width="1" arc="180" rotation="0 90 0"/>)",
       {{{3.2F, 3.2F}, "fff"}, {{4.5F, 0}, "f00"}, {{-4.5F, 0}, "000"}}},
      {land + R"(<Road points="-9 4 | 9 4" width="2" color="#fff"/><Patch at="0 3" radius="3" color="#00f"/></Ground>)",
       {{{0, 4}, "fff"}, {{0, 2}, "00f"}, {{0, -4}, "0f0"}}},
      {land + R"(</Ground><Fog clearSize="8 60" color="#00f"/>)", {{{0, 9}, "0f0"}, {{-9, 0}, "00f"}}},
      {R"(<Canvas><Image solid="true" color="#00f" inset="0"/><ModelView model="tile" size="400" pos="0 320"/></Canvas>)",
       {{{0, 5}, "f00"}, {{0, 0}, "00f"}, {{4.5F, 5}, "00f"}}},
      // At a set scale the model's origin stands on the pivot, and its size no longer follows the rectangle's.
      {R"(<Canvas><Image solid="true" color="#00f" inset="0"/>)"
       R"(<ModelView model="tile" size="400" pivot="0.5 0.25" unitSize="100" pos="0 320"/></Canvas>)",
       {{{0, 5}, "f00"}, {{2.5F, 5}, "00f"}, {{0, 7.5F}, "00f"}}},
      {R"(<Canvas><UiParticles burst="1" sizes="2" aspect="4" roll="90"/></Canvas>)",
       {{{5, 0}, "fff"}, {{0, 5}, "000"}}},
  };
  // The same colours are expected at both levels, so a level must not change any of these pixels.
  for (const int quality : {3, 5}) {
    GetDevice().qualityLevel = quality;
    for (const auto& [content, colors] : cases) {
      Show(content);
      for (const auto& [point, color] : colors) EXPECT_EQ(At(point.x, point.y), color) << content << " at " << point.x;
    }
  }
}

TEST_F(FieldDrawing, TheCameraCanTurnEverythingGrey) {
  Show(R"(<Model model="tile"/><WorldSprite pos="5 0 0" size="2" billboard="true" color="#0f0"/>)");
  Camera::Main()->grey = 1;
  // Grey is weighted by colour. A plain average would turn both pure red and pure green into 85,
  // or 555; here red ends darker than green.
  EXPECT_EQ(At(0, 0), "444");
  EXPECT_EQ(At(5, 0), "999");
}

TEST_F(FieldDrawing, CopiesShareADrawCallAndWhatIsOutOfViewCostsNone) {
  Show(R"(<Repeat count="50"><Model model="tile"/><Model model="tile" static="true" pos="$i 0 0"/></Repeat>)");
  renderer.DrawFrame();
  const int inView = renderer.DrawCalls();
  Camera::Main()->GetNode().SetPosition({-50, 9, 0});
  renderer.DrawFrame();
  // The 100 models, half of them static, cost two calls together. From x = -50 the camera sees -60
  // to -40, where none of them stands.
  EXPECT_EQ(inView - renderer.DrawCalls(), 2);
  // Only the pass that smooths the edges is left.
  EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(FieldDrawing, SmoothsTheStepsOfSlantedEdgesFromTheMiddleLevelUpUnlessTheViewIsCrowded) {
  // On a ball the two end rings have one triangle a side and the other 30 have two: 64 + 1,920 =
  // 1,984. Ten balls a model and four models make 79,360.
  std::ofstream(dataFolder + "/balls.xml")
      << R"(<Model><Sphere size="0.2" sides="32" rings="32" color="#f00" glow="true" repeat="10" step="0 0 0.6"/></Model>)";
  const std::string slanted = R"(<Model model="tile" rotation="0 30 0" scale="3"/>)";
  // Some 79,000 triangles, more than the middle level draws with its outlines and smoothing.
  const std::string crowd =
      R"(<Node pos="-9 0 -9"><Repeat count="4"><Model model="balls" pos="$i 0 0"/></Repeat></Node>)";
  const std::tuple<int, std::string, bool> cases[] = {
      {1, slanted, false}, {3, slanted, true}, {5, slanted, true}, {3, slanted + crowd, false}};
  for (const auto& [quality, content, isSmooth] : cases) {
    GetDevice().qualityLevel = quality;
    Show(content);
    renderer.DrawFrame();
    const Bitmap frame = renderer.ReadPixels();
    // Four bytes a pixel, red first. Red alone measures the blend, as the scene is pure red on
    // black.
    const auto red = [&frame](int x, int y) { return frame.rgba[(std::size_t{4} * (y * frame.width + x))]; };
    int between = 0, blended = 0, awayFromTheEdge = 0;
    // The outermost pixels are left out because the search below reads all eight neighbours.
    for (int y = 1; y + 1 < frame.height; ++y) {
      for (int x = 1; x + 1 < frame.width; ++x) {
        // `between` counts the clear middle tones, 41 to 214, that smoothing has to produce.
        // `blended` takes in every tone that is not pure, so it catches faint smears too.
        between += red(x, y) > 40 && red(x, y) < 215;
        if (red(x, y) == 0 || red(x, y) == 255) continue;
        ++blended;
        // Both start at the opposite extreme, so the neighbours' values replace them.
        int reddest = 0, darkest = 255;
        for (const int dy : {-1, 0, 1}) {
          for (const int dx : {-1, 0, 1}) {
            reddest = std::max<int>(reddest, red(x + dx, y + dy));
            darkest = std::min<int>(darkest, red(x + dx, y + dy));
          }
        }
        // A blend along the edge has both sides beside it; one across the edge smears it over pixels that have not.
        awayFromTheEdge += reddest <= 200 || darkest >= 55;
      }
    }
    EXPECT_EQ(between > 20, isSmooth) << between << " pixels between red and black at quality " << quality;
    // At most one blended pixel in twenty may stray from an edge. Multiplying instead of dividing
    // lets the check hold for a frame without any blend, as 0 <= 0.
    EXPECT_LE(awayFromTheEdge * 20, blended) << awayFromTheEdge << " of " << blended << " at quality " << quality;
  }
}

/// A tile of 60 pixels a side: its edges are 240 pixels long.
TEST_F(FieldDrawing, BlendsAlongSlantedEdgesAndNotAcrossThem) {
  GetDevice().qualityLevel = 3;
  for (const int angle : {20, 30, 45, 60}) {
    Show(Str(R"(<Model model="tile" rotation="0 )", angle, R"( 0" scale="3"/>)"));
    renderer.DrawFrame();
    const Bitmap frame = renderer.ReadPixels();
    // Tones within 7 of pure red or pure black count as unblended.
    int blended = 0;
    for (std::size_t red = 0; red < frame.rgba.size(); red += 4)
      blended += frame.rgba[red] >= 8 && frame.rgba[red] <= 247;
    // Allows two blended pixels for each pixel of edge, 480 in all; a blend across the edges would
    // take more.
    EXPECT_LE(blended, 2 * 240) << angle << " degrees";
  }
}

TEST_F(FieldDrawing, ParticlesStartAfreshWhenShownAndLeaveTheGamesDiceAlone) {
  // Seeding twice makes `expectedRoll` the next roll as long as nothing else draws from the same
  // dice, so the last check fails if the particles did.
  Random::Seed(7);
  const int expectedRoll = Random::Int(0, 1000000);
  Random::Seed(7);
  Show(R"(<Particles name="puff" burst="3" life="1" velocity="6 0 0" alphas="1"/>)");
  // At 6 units a second the burst is at x = 3 after 0.5 s. After 1.1 s it would be at 6.6, but its
  // life of 1 s is over.
  RunSeconds(0.5F);
  EXPECT_EQ(At(3, 0), "fff");
  RunSeconds(0.6F);
  EXPECT_EQ(At(6.6F, 0), "000");
  // Showing the node again restarts the burst at age zero, so it is back at the origin before
  // another frame has run.
  scene->Find("puff")->SetActive(false);
  scene->Find("puff")->SetActive(true);
  EXPECT_EQ(At(0, 0), "fff");
  EXPECT_EQ(Random::Int(0, 1000000), expectedRoll);
}

TEST_F(FieldDrawing, ATrailFollowsItsNodeAndIsGoneAfterHiding) {
  Show(R"(<Trail name="shot" seconds="10" width="2"/>)");
  const Ref<Node> shot = scene->Find("shot");
  // The stops take 3.3 s in all, within the 10 s of the trail, so the whole path remains. The
  // point at x = 3 lies between the stops at 0 and 4 and gets its white from the stretch that
  // joins them.
  for (const float x : {-4.0F, 0.0F, 4.0F}) {
    shot->SetPosition({x, 1, 0});
    RunSeconds(1.1F);
    renderer.DrawFrame();
  }
  EXPECT_EQ(At(3, 0), "fff");
  shot->SetActive(false);
  shot->SetActive(true);
  EXPECT_EQ(At(3, 0), "000");
}

TEST(Emitter, KeepsToItsScheduleAndThinsOnlyCrowds) {
  const auto alive = [](const Emitter& emitter, float time, float density = 1) {
    int count = 0;
    emitter.Evaluate(time, 1, density, [&count](const Particle&) { ++count; });
    return count;
  };
  // Births run from 1 s up to but not including 4 s, ten a second, and each particle lives 2 s. At
  // 3.55 s those born from 1.6 to 3.5 are alive, 20 of them; at 5.55 s just those from 3.6 to 3.9,
  // so 4.
  const Emitter stream{.rate = 10, .delay = 1, .duration = 3, .life = Vec2(2)};
  EXPECT_EQ(alive(stream, 0.95F), 0);
  EXPECT_EQ(alive(stream, 3.55F), 20);
  EXPECT_EQ(alive(stream, 3.55F, 0.5F), 10);
  EXPECT_EQ(alive(stream, 5.55F), 4);
  // At 100.2 s the bursts of 100 and 99 are 0.2 and 1.2 s old and still alive, while that of 98 is
  // past 1.5 s: 2 * 5 = 10. The lone particle below survives a density of 0.3.
  EXPECT_EQ(alive({.burst = 5, .every = 1, .life = Vec2(1.5F)}, 100.2F), 10);
  EXPECT_EQ(alive({.burst = 1}, 0.1F, 0.3F), 1);
}

using CameraView = EngineTest;

TEST_F(CameraView, MapsBetweenTheWorldAndTheScreen) {
  const auto camera = Build(R"(<Camera viewSize="16" pos="2 10 -10" rotation="45 0 0"/>)")->Get<Camera>();
  // The view is 16 high and 9 wide from its centre, so x = 2 + 9 = 11 is the right edge, 1. The
  // depth is measured along the view direction: (9, -10, 10) on the 45 degree slope gives 20 /
  // sqrt(2) = sqrt(200).
  EXPECT_LT(Distance(camera->WorldToViewport({11, 0, 0}), {1, 0.5F, std::sqrt(200.0F)}), 0.001F);
  const Vec3 point(-3, 1, 7);
  const auto [origin, direction] = camera->ScreenRay(camera->WorldToScreen(point));
  // Going back along the ray by the point's depth must return the point, which ties the three
  // conversions to one another.
  EXPECT_LT(Distance(origin + direction * camera->WorldToViewport(point).z, point), 0.001F);

  const Ref<Node> second = Build("<Camera/>");
  // The camera enabled last is the main one, and hiding it hands the role back to the one before.
  EXPECT_TRUE(Camera::Main() == second->Get<Camera>());
  second->SetActive(false);
  EXPECT_TRUE(Camera::Main() == camera);
}

}  // namespace
