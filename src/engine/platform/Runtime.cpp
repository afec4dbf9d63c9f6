/*
 * Drives one run of the engine. The constructor installs the device that GetDevice serves, Start
 * enters the first scene, and each Frame advances the clock and then runs the world's steps and
 * the phases in a fixed order. Quit takes everything down with notices, while the destructor does
 * so without them.
 */
#include "engine/platform/Runtime.h"

#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A longer stall is not caught up with.
constexpr float kLongestFrame = 0.25F;

// Holds a value exactly as long as a run lasts, so it also tells whether one is under way.
std::optional<Device> runningDevice;
bool isQuitRequested = false;
RESET_EACH_RUN(isQuitRequested);

// Inside a function, because entries are registered during static initialization, when a map at
// file level might not exist yet. Entries of equal order keep the order of their registration.
std::multimap<int, Action>& RunAtLoadEntries() {
  static std::multimap<int, Action> entries;
  return entries;
}

void AdvanceClock(float unscaledSeconds) {
  auto& clock = Global<detail::FrameClock>();
  // A stall of 2 seconds counts as 0.25, and at a scale of 0.5 the scaled delta is then 0.125. A
  // negative time counts as 0.
  clock.unscaledDelta = Clamp(unscaledSeconds, 0, kLongestFrame);
  clock.delta = clock.unscaledDelta * clock.scale;
  clock.unscaledNow += clock.unscaledDelta;
  clock.now += clock.delta;
  ++clock.frame;
}

}  // namespace

Device& GetDevice() {
  if (!runningDevice) Fail("The engine is not running");
  return *runningDevice;
}

std::string FindAssetFolder() {
  namespace fs = std::filesystem;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
  // Tried from the nearest outwards, and the first that exists wins.
  for (const char* relative : {"assets", "../assets", "../../assets"}) {
    if (fs::is_directory(programFolder / relative)) return fs::canonical(programFolder / relative).string();
  }
  Fail("There is no assets folder in or above " + programFolder.string());
}

bool RegisterRunAtLoad(int order, Action entry) {
  RunAtLoadEntries().emplace(order, std::move(entry));
  return true;
}

Runtime::Runtime(Device device) {
  if (runningDevice) Fail("The engine is already running");
  runningDevice = std::move(device);
  Random::Seed(runningDevice->seed);
}

Runtime::~Runtime() {
  Global<World>().Abandon();
  RunShutdownSteps();
  // Last, because the shutdown steps may still ask for the device.
  runningDevice.reset();
}

void Runtime::Start(const std::string& scene) {
  Global<World>().Enter(scene, [] {
    for (const auto& [order, entry] : RunAtLoadEntries()) Guard("Run-at-load entry: ", entry);
  });
}

void Runtime::Frame(float unscaledSeconds) {
  if (hasQuit) return;
  World& world = Global<World>();
  AdvanceClock(unscaledSeconds);
  world.RunFirstRuns();
  detail::RunPhase(Phase::Input);
  // Again after the input phase, so that first runs it has brought about precede physics and the
  // frame steps.
  world.RunFirstRuns();
  StepPhysics();
  world.RunFrameSteps();
  for (const Phase phase : {Phase::Navigation, Phase::Timers, Phase::Routines, Phase::Tweens, Phase::Animation}) {
    detail::RunPhase(phase);
  }
  world.RunFirstRuns();
  world.RunLateSteps();
  detail::RunPhase(Phase::AfterFrame);
  detail::RunPhase(Phase::EndOfFrame);
  world.FinishFrame();
  detail::RunPhase(Phase::Layout);
  // Checked last, so the frame in which quitting was requested still runs to its end.
  if (isQuitRequested) Quit();
}

void Runtime::StepPhysics() {
  auto& clock = Global<detail::FrameClock>();
  // Code that reads the delta during physics gets the fixed step; the frame's own delta is put
  // back afterwards.
  const float frameDelta = std::exchange(clock.delta, Time::kPhysicsStep);
  // Time is saved up until it fills a step. At a debt of 2.5 steps two are run, and the half is
  // carried into the next frame.
  for (physicsDebt += frameDelta; physicsDebt >= Time::kPhysicsStep; physicsDebt -= Time::kPhysicsStep) {
    Global<World>().RunPhysicsSteps();
    detail::RunPhase(Phase::Physics);
  }
  clock.delta = frameDelta;
}

void Runtime::SetFocus(bool focused) {
  // The exchange returns the former value, so reporting the same focus twice sends one notice.
  if (std::exchange(isFocused, focused) == focused) return;
  Global<World>().Broadcast([focused](Component& component) { component.OnAppFocus(focused); });
}

void Runtime::SetPaused(bool paused) {
  if (std::exchange(isPaused, paused) == paused) return;
  Global<World>().Broadcast([paused](Component& component) { component.OnAppPause(paused); });
  // A paused program may be killed without another frame.
  if (paused) detail::RunPhase(Phase::AfterFrame);
}

void Runtime::Quit() {
  // Marked before any notice goes out, so a component that calls Quit from its own notice does not
  // start it again.
  if (std::exchange(hasQuit, true)) return;
  World& world = Global<World>();
  SetPaused(true);
  world.Broadcast([](Component& component) { component.OnAppQuit(); });
  world.UnloadScene();
  // Run after each unloading, so that what components change on their way out, such as a
  // preference, is still written.
  detail::RunPhase(Phase::AfterFrame);
  world.UnloadPersistent();
  detail::RunPhase(Phase::AfterFrame);
}

void Runtime::RequestQuit() { isQuitRequested = true; }

}  // namespace engine
