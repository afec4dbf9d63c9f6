// A staged battle of a full match's size, to measure the drawing and the animators without the game's rules.

#include <filesystem>

#include "Bench.h"
#include "engine/Engine.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Trail.h"
#include "engine/render/WorldGraphics.h"

using namespace engine;

namespace {

constexpr int kTeams = 12, kUnits = 200, kShots = 200, kNumbers = 200;
// Thirty frames of a thirtieth make one second, the period of `Progress`, so every shot and number
// in use goes through a round before `frames` begins to count.
constexpr int kWarmUpFrames = 30, kFrames = 600;
constexpr float kFrameSeconds = 1.0F / 30;
constexpr double kFrameBudget = 33, kDrawCallBudget = 60;

constexpr const char* kArena = R"(<Node>
  <Camera rotation="35 0 0"/>
  <Fog clearSize="120 54"/>
  <Ground>
    <Patch count="60" radius="6 4.5" color="#74BB50"/>
    <Patch at="10 14" radius="5 4" color="#62C4E8" edge="#E8D5A0" bare="true"/>
    <Road points="-150 -30 | -10 -14 | 20 -6 | 150 10" color="#E8D5A0" edge="#C9B273" dashes="#FFF6DC"/>
    <Road points="10 -150 | 2 -11 | -5 16 | 0 150" color="#E8D5A0" edge="#C9B273" dashes="#FFF6DC"/>
    <Scatter model="Models/Props/tuft" count="3500" scales="0.9 1.5"/>
    <Scatter model="Models/Props/flowers" count="1000"/>
    <Scatter model="Models/Props/tree" count="220" scales="0.9 1.2"/>
  </Ground>
</Node>)";

constexpr const char* kVehicle = R"(<Model class="Animator" start="run">
  <GroundRing radius="3.5" width="0.25"/>
</Model>)";

constexpr const char* kUnit = R"(<Model class="Animator">
  <WorldSprite pos="0 2.9 0" size="1.3 0.3" color="#2B1A2C" billboard="true">
    <WorldSprite size="0.9 0.2" color="#4DFF26" billboard="true"/>
  </WorldSprite>
</Model>)";

constexpr const char* kShot = R"(<Node>
  <Model model="Models/Props/flowers" class="Spinner" spin="600 0 0" scale="0.6"/>
  <Trail seconds="0.2" width="0.45" colors="#FFF3B0 #F78A2A"/>
</Node>)";

constexpr const char* kNumber = R"(<Node>
  <WorldText billboard="true" color="#FFE066"/>
  <Particles shape="burst" burst="1" life="0.2" sizes="0.8 2 2.2" colors="#fff #FFD54A" roll="0 360" onTop="true"/>
  <Particles shape="spark" burst="8" life="0.25 0.4" speed="6 10" drag="4" sizes="0.3 0" aspect="3" facing="stretch"/>
</Node>)";

/// How the teams stand, and how hard they fight.
struct Staging {
  int columns;
  Vec2 spacing;
  /// The vehicles that carry anyone.
  int manned;
  /// One unit in so many is hurt, and so shows a bar, a number and a shot.
  int hurtOneIn = 1;
};

/// Four to a layer in the middle, after five on each side.
Vec3 SeatOf(int rider) {
  constexpr int kSideSeats = 10;
  // Integer division seats these riders in pairs: 0 and 1 are at z -2, one on each side, and 8 and
  // 9 at z 2.
  if (rider < kSideSeats) return {rider % 2 == 0 ? -1.8F : 1.8F, 0.5F, rider / 2 - 2};
  // Rider 15 has seat 5, which gives (1, 1, 0) and, scaled and shifted, (0.6, 3.8, 0.1).
  const int seat = rider - kSideSeats;
  return Vec3(seat % 2, seat / 4, seat / 2 % 2) * Vec3(1.2F, 2.5F, -1.5F) + Vec3(-0.6F, 1.3F, 0.1F);
}

// A missing folder gives an empty list. Directories are read in no set order, so the sort ties an
// index to the same model.
List<std::string> ModelsIn(const std::string& folder) {
  List<std::string> paths;
  std::error_code absent;
  for (const auto& file : std::filesystem::directory_iterator(FindAssetFolder() + "/" + folder, absent)) {
    paths.push_back(folder + "/" + file.path().stem().string());
  }
  std::ranges::sort(paths);
  return paths;
}

Ref<Node> Hidden(const char* layout) {
  const Ref<Node> node = Prefab::FromText(layout).Instantiate();
  node->SetActive(false);
  return node;
}

/// Vehicles that circle with their riders, who throw things at each other without end.
class Battle {
 public:
  // The arena brings the camera that `Step` moves, and `AddUnit` hangs its units below the
  // vehicles, so the vehicles must come before the units.
  explicit Battle(const Staging& chosen) : staging(chosen) {
    Prefab::FromText(kArena).Instantiate();
    for (int team = 0; team < kTeams; ++team) AddVehicle(team);
    const auto followers = ModelsIn("Models/Role"), heroes = ModelsIn("Models/Hero");
    for (int unit = 0; unit < kUnits; ++unit) {
      const bool isHero = unit < kTeams && !heroes.empty();
      AddUnit(unit, isHero ? heroes[unit % heroes.Count()] : Random::Pick(followers));
    }
    for (int shot = 0; shot < kShots; ++shot) shots.push_back(Hidden(kShot));
    for (int number = 0; number < kNumbers; ++number) numbers.push_back(Hidden(kNumber));
  }

  // The vehicles move first, since `Fly` and `Float` read the positions of units that ride on
  // them.
  void Step() {
    Camera::Main()->GetNode().SetPosition(Vec3(std::sin(Time::Now()) * 2, 2, std::cos(Time::Now()) * 2));
    for (int team = 0; team < kTeams; ++team) Drive(team);
    for (int shot = 0; shot < kShots; shot += staging.hurtOneIn) Fly(shot);
    for (int number = 0; number < kNumbers; number += staging.hurtOneIn) Float(number);
  }

 private:
  void AddVehicle(int team) {
    static const List<Color> kColors{Color::Parse("#DD3B32"), Color::Parse("#3B86E0"), Color::Parse("#F7BF3A"),
                                     Color::Parse("#A961E0"), Color::Parse("#25A9A6")};
    const Ref<Node> vehicle = vehicles.emplace_back(Prefab::FromText(kVehicle).Instantiate());
    vehicle->Get<Model>()->SetModel(team % 4 == 3 ? "Models/Car/CarBaoChe" : "Models/Car/CarSedan");
    vehicle->Get<Model>()->skin = kColors[team % kColors.Count()];
    vehicle->GetInChildren<GroundRing>()->SetColor(kColors[team % kColors.Count()]);
  }

  void AddUnit(int index, const std::string& model) {
    // Riders are dealt out in turn: with twelve vehicles manned, unit 25 goes to vehicle 1 as its
    // rider 2; with one manned, all 200 pile up on vehicle 0.
    const Ref<Node> unit = units.emplace_back(Prefab::FromText(kUnit).Instantiate(vehicles[index % staging.manned]));
    unit->SetLocalPosition(SeatOf(index / staging.manned));
    unit->Get<Model>()->SetModel(model);
    unit->Child(0)->SetActive(index % staging.hurtOneIn == 0);
    unit->Get<Animator>()->Trigger(Random::Pick<std::string>({"attack", "idle2", "left_attack", "right_idle1"}));
    unit->Get<Animator>()->speed = Random::Float(0.8F, 1.2F);
  }

  void Drive(int team) {
    // Half of `last` is taken off to centre the grid. With four columns `last` is (3, 2) and team
    // 5 has cell (1, 1), so a spacing of 12 by 19 puts its home at (-6, 0).
    const Vec2 cell(team % staging.columns, team / staging.columns),
        last(staging.columns - 1, (kTeams - 1) / staging.columns);
    const Vec2 home = staging.manned == 1 && team == 0 ? Vec2(0, -22) : (cell - last / 2.0F) * staging.spacing;
    const Quat heading = AngleAxis(Time::Now() * 40 + static_cast<float>(team) * 100, kUp);
    vehicles[team]->SetRotation(heading);
    // Taking off the heading's right vector keeps the home point to the vehicle's right, so that
    // turning alone drives it round in a circle.
    vehicles[team]->SetPosition(Vec3(home.x, 0, home.y) - heading * kRight);
  }

  /// How far through its second a shot or number is; `isNew` is set in the frame in which it starts again.
  static float Progress(int index, bool& isNew) {
    // The factor spreads the indices over the second, so that they don't all restart in one frame:
    // at time 0, the indices 1, 2 and 3 stand at about 0.62, 0.24 and 0.85.
    const float progress = glm::fract(Time::Now() + static_cast<float>(index) * 0.618F);
    isNew = progress < kFrameSeconds;
    return progress;
  }

  void Fly(int index) {
    bool isNew = false;
    const float t = Progress(index, isNew);
    // Flipping the lowest bit pairs the units, so that 4 throws at 5 and 5 at 4.
    const Vec3 from = units[index % kUnits]->Position(), to = units[(index ^ 1) % kUnits]->Position();
    // The curved term peaks at 2 halfway, so the shot is 3 above the straight line there and 1
    // above it at either end.
    shots[index]->SetPosition(Lerp(from, to, t) + kUp * (1 + 8 * t * (1 - t)));
    shots[index]->SetActive(true);
    // The shot has just jumped from its target back to its thrower, and the trail must not span
    // that jump.
    if (isNew) shots[index]->GetInChildren<Trail>()->Clear();
  }

  void Float(int index) {
    bool isNew = false;
    const float t = Progress(index, isNew);
    Node &number = *numbers[index], &unit = *units[index % kUnits];
    const Ref<WorldText> text = number.GetInChildren<WorldText>();
    if (isNew) {
      // The number moves while it is off, so that whatever starts on activation starts at the new
      // place. Nothing else switches it on, so it stays hidden until its first restart.
      number.SetActive(false);
      number.SetPosition(unit.Position() + kUp);
      number.SetActive(true);
      text->SetText(Str(-Random::Int(10, 400)));
    }
    text->GetNode().SetLocalPosition(kUp * t * 1.5F);
    // The text grows to 1.2 by about t 0.17, holds that, and shrinks from t 0.76 to nothing.
    text->GetNode().SetLocalScale(std::min({t * 7, 1.2F, (1 - t) * 5}));
    // Set in every frame, as the red has to go again after the first tenth of the round.
    unit.Get<Model>()->tint = {1, 0, 0, t < 0.1F ? 0.5F : 0};
  }

  Staging staging;
  List<Ref<Node>> vehicles, units, shots, numbers;
};

// Only the frame times leave the warm-up out; the logic times and the highest count of draw calls
// take in every frame. A frame's time includes its logic.
void Measure(bench::Report& report, const Staging& staging) {
  Runtime runtime({.assetFolder = FindAssetFolder()});
  GlContext context(GetDevice().screenSize);
  Renderer renderer(context);
  Battle battle(staging);
  bench::Timings frames, logic, unused;
  int drawCalls = 0;
  for (int frame = -kWarmUpFrames; frame < kFrames; ++frame) {
    (frame < 0 ? unused : frames).Measure([&] {
      battle.Step();
      logic.Measure([&] { runtime.Frame(kFrameSeconds); });
      renderer.DrawFrame();
      renderer.Finish();
    });
    drawCalls = std::max(drawCalls, renderer.DrawCalls());
  }
  report.Note("animators and spinners, median", logic.Percentile(0.5), "ms");
  report.Note("drawn frame, median", frames.Percentile(0.5), "ms");
  report.AtMost("drawn frame, 99 %", frames.Percentile(0.99), kFrameBudget, "ms");
  report.AtMost("draw calls", drawCalls, kDrawCallBudget, "");
  if (!report.screenshot.empty()) renderer.SavePng(report.screenshot);
  for (const std::string& fault : Faults::Take()) Fail(fault);
}

// One in five makes 40 shots and 40 numbers; the other two cases leave `hurtOneIn` at 1 and have
// all 200 of each.
BENCH_CASE("field-skirmish", [](bench::Report& report) { Measure(report, {4, {12, 19}, kTeams, 5}); });
BENCH_CASE("field-all-in-view", [](bench::Report& report) { Measure(report, {3, {7.5F, 15}, kTeams}); });
BENCH_CASE("field-one-stack", [](bench::Report& report) { Measure(report, {4, {12, 25}, 1}); });

}  // namespace
