#pragma once

#include <memory>

#include "drive/FrameStats.h"
#include "drive/Options.h"
#include "drive/Registry.h"

namespace engine {
class GlContext;
class Renderer;
}  // namespace engine

namespace drive {

/// How a run ends: with the notices of a player's quit, or without them as when the process is killed.
enum class Ending { Quit, Kill };

/// Plays the real game without a screen, on a virtual clock; see docs/driver.md.
class Driver {
 public:
  /// Builds the first scene, and runs no frame.
  explicit Driver(Options given = {});
  ~Driver();

  /// Runs one command and gives its value; throws when it fails.
  Json Do(const std::string& line);
  /// The same as {"ok":true,"value":…} or {"ok":false,"error":…}.
  Json Answer(const std::string& line);

  // Frames run at the target frame rate, and no more once the game has quit.
  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  /// False when it is not so within that many unscaled seconds.
  bool RunUntil(const std::function<bool()>& condition, float seconds);

  /// Starts the game anew on the same data folder, with the clock running on.
  void Restart(Ending ending = Ending::Quit);
  void Quit();
  bool HasQuit() const { return !runtime || runtime->HasQuit(); }
  /// The contained errors and missing resources since the last call, over restarts too.
  List<std::string> TakeErrors();

  const Options& GetOptions() const { return options; }
  Runtime& GetRuntime();
  void MoveClock(double seconds) { options.clock += seconds; }
  /// Opens the GL context when it is first needed.
  Renderer& GetRenderer();

  bool drawsEveryFrame = false;
  FrameStats stats;

 private:
  /// A folder that is removed with its content.
  struct TemporaryFolder {
    TemporaryFolder();
    ~TemporaryFolder();
    std::string path;
  };

  void Boot();
  void RunFrame();

  Options options;
  std::unique_ptr<TemporaryFolder> temporaryFolder;
  List<std::string> earlierErrors;
  std::string clipboard;
  std::unique_ptr<GlContext> context;
  std::unique_ptr<Renderer> renderer;
  std::optional<Runtime> runtime;
};

}  // namespace drive
