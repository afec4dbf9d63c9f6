// The build from nothing, and the rebuild after one game file has changed, in a scratch folder of their own.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "Bench.h"
#include "engine/Engine.h"

extern char** environ;

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr double kColdBudget = 300, kRebuildBudget = 10;

/// The assets lie at the top of the sources.
fs::path SourceFolder() {
  const fs::path sources = fs::path(FindAssetFolder()).parent_path();
  if (!fs::is_regular_file(sources / "CMakePresets.json")) Fail("There are no sources beside " + FindAssetFolder());
  return sources;
}

/// The build's own setting, else one job a core.
int Jobs() {
  const char* chosen = std::getenv("CMAKE_BUILD_PARALLEL_LEVEL");
  const int jobs = chosen != nullptr ? std::atoi(chosen) : 0;
  return jobs > 0 ? jobs : static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

/// The largest, which stands for the slower ones to compile.
fs::path LargestGameFile(const fs::path& sources) {
  fs::path largest;
  std::uintmax_t most = 0;
  for (const auto& entry : fs::recursive_directory_iterator(sources / "src/game")) {
    if (entry.path().extension() != ".cpp" || entry.file_size() <= most) continue;
    most = entry.file_size();
    largest = entry.path();
  }
  if (largest.empty()) Fail("There is no game source below " + sources.string());
  return fs::relative(largest, sources);
}

/// A scratch folder with the log of what runs in it.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "zavrosk-build-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
      Fail("Can't make a scratch folder in " + fs::temp_directory_path().string());
    folder = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    if (!hasFailed) fs::remove_all(folder, ignored);
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  /// Runs a program with its output going to the log, and fails with the program. A failed build is left for its
  /// log to be read.
  void Run(const List<std::string>& arguments) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, Log().c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
    List<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) Fail(Str("Can't run ", arguments[0], ": ", std::strerror(failure)));
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
      if (errno != EINTR) Fail(Str("Lost ", arguments[0], ": ", std::strerror(errno)));
    }
    hasFailed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (hasFailed) Fail(Str(arguments[0], " failed; its output is in ", Log().string()));
  }

  fs::path Log() const { return folder / "build.log"; }

  fs::path folder;

 private:
  bool hasFailed = false;
};

double Seconds(const std::function<void()>& work) {
  bench::Timings timings;
  timings.Measure(work);
  return timings.Percentile(1) / 1000;
}

void MeasureBuild(bench::Report& report) {
  const fs::path sources = SourceFolder(), changed = LargestGameFile(sources);
  Scratch scratch;
  const fs::path build = scratch.folder / "build";
  const std::string jobs = Str(Jobs());
  // With the compiler cache left out, so that every file is compiled.
  const double configure = Seconds([&] {
    scratch.Run({"cmake", "--preset", "default", "-S", sources.string(), "-B", build.string(),
                 "-DCMAKE_CXX_COMPILER_LAUNCHER="});
  });
  const double compile = Seconds([&] { scratch.Run({"cmake", "--build", build.string(), "--parallel", jobs}); });
  // Its object is gone as it would be stale after an edit, and the source folder stays as it is.
  const fs::path object = build / "CMakeFiles/game.dir" / (changed.string() + ".o");
  if (!fs::remove(object)) Fail("The build made no " + object.string());
  const double rebuild = Seconds([&] { scratch.Run({"cmake", "--build", build.string(), "--parallel", jobs}); });
  report.Note(Str("build jobs, on ", std::thread::hardware_concurrency(), " cores"), Jobs(), "");
  report.Note("configuring", configure, "s");
  report.AtMost("cold build, configured and built", configure + compile, kColdBudget, "s");
  report.AtMost("rebuild after " + changed.filename().string(), rebuild, kRebuildBudget, "s");
}

BENCH_CASE("build", MeasureBuild);

}  // namespace
