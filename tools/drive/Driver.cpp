/*
 * Runs the game without its usual host, on a clock that moves only by whole frames. `Boot` builds
 * a device from the options and starts the runtime on it; text commands then go through `Do` to
 * the functions in the registry, and `RunFrame` steps the game, draws it if asked and records the
 * cost. The options, clipboard and renderer belong to the driver, so they outlast a restart, which
 * replaces only the runtime.
 */
#include "drive/Driver.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"

namespace drive {
namespace {

namespace fs = std::filesystem;
using RealClock = std::chrono::steady_clock;

float FrameSeconds() { return 1 / static_cast<float>(Time::TargetFrameRate()); }

float MillisecondsSince(RealClock::time_point start) {
  return std::chrono::duration<float, std::milli>(RealClock::now() - start).count();
}

}  // namespace

Registry& Registry::Get() {
  static Registry registry;
  return registry;
}

Driver::TemporaryFolder::TemporaryFolder() : path((fs::temp_directory_path() / "zavrosk-drive-XXXXXX").string()) {
  // `mkdtemp` writes the final name over the pattern, so `path` is the real folder from here on.
  if (mkdtemp(path.data()) == nullptr) Fail("Can't make " + path);
}

Driver::TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

Driver::Driver(Options given) : options(std::move(given)) {
  if (options.dataFolder.empty()) {
    temporaryFolder = std::make_unique<TemporaryFolder>();
    options.dataFolder = temporaryFolder->path;
  }
  fs::create_directories(options.dataFolder);
  Boot();
}

Driver::~Driver() = default;

void Driver::Boot() {
  Device device{.assetFolder = FindAssetFolder(),
                .dataFolder = options.dataFolder,
                .platform = options.platform,
                .language = options.language,
                .seed = options.seed,
                .screenSize = options.size,
                .clock = [this] { return options.clock; },
                .setClipboard = [this](const std::string& text) { clipboard = text; },
                .getClipboard = [this] { return clipboard; }};
  // Set-ups may still change the device, so they run before it is moved into the runtime; wirings
  // come after, once there is a runtime, and the scene starts last.
  for (const auto setUp : Registry::Get().deviceSetUps) setUp(*this, device);
  runtime.emplace(std::move(device));
  for (const auto wire : Registry::Get().wirings) wire(*this);
  if (!options.scene.empty()) runtime->Start(options.scene);
}

Json Driver::Do(const std::string& line) {
  Arguments arguments(line);
  const std::string name = arguments.Word();
  const auto& commands = Registry::Get().commands;
  if (!commands.contains(name)) Fail("Unknown command \"" + name + "\"");
  if (HasQuit() && name != "errors" && name != "restart") Fail("The game has quit");
  Json value = commands.at(name)(*this, arguments);
  // Checked after the command has run, so a line with words left over fails although its effect
  // has taken place.
  arguments.ExpectEnd();
  return value;
}

Json Driver::Answer(const std::string& line) {
  try {
    return Json::Object({{"ok", true}, {"value", Do(line)}});
  } catch (const std::exception& error) {
    return Json::Object({{"ok", false}, {"error", error.what()}});
  }
}

void Driver::RunFrame() {
  const auto start = RealClock::now();
  options.clock += 1.0 / Time::TargetFrameRate();
  GetRuntime().Frame(FrameSeconds());
  const float logic = MillisecondsSince(start);
  if (!drawsEveryFrame || HasQuit()) return stats.Add(logic, logic, 0);
  GetRenderer().DrawFrame();
  renderer->Finish();
  stats.Add(logic, MillisecondsSince(start), renderer->DrawCalls());
}

void Driver::RunFrames(int count) {
  for (int frame = 0; frame < count && !HasQuit(); ++frame) RunFrame();
}

void Driver::RunSeconds(float seconds) {
  RunUntil([] { return false; }, seconds);
}

bool Driver::RunUntil(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before the first frame and again after the last. Stopping below half a
  // frame absorbs rounding: one second at 30 frames a second runs 30 frames, not 31.
  for (double left = seconds; !HasQuit(); RunFrame()) {
    if (condition()) return true;
    if (left < FrameSeconds() / 2) break;
    left -= FrameSeconds();
  }
  return false;
}

void Driver::Restart(Ending ending) {
  if (ending == Ending::Quit) Quit();
  // The errors are kept for the next `TakeErrors`, and the old runtime is gone before `Boot` runs
  // the set-ups for the new one.
  earlierErrors = TakeErrors();
  runtime.reset();
  Boot();
}

void Driver::Quit() {
  if (!HasQuit()) GetRuntime().Quit();
}

Runtime& Driver::GetRuntime() {
  if (!runtime) Fail("The game is not running");
  return *runtime;
}

List<std::string> Driver::TakeErrors() {
  List<std::string> errors = std::exchange(earlierErrors, {});
  std::ranges::move(Faults::Take(), std::back_inserter(errors));
  return errors;
}

Renderer& Driver::GetRenderer() {
  // Made at the first drawing, so a run that never draws needs no graphics context.
  if (!context) context = std::make_unique<GlContext>(options.size);
  if (!renderer) renderer = std::make_unique<Renderer>(*context);
  return *renderer;
}

}  // namespace drive
