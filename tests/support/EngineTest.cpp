/*
 * Gives each test an engine on its own temporary folder and a clock that moves only with the
 * frames run or when a test changes it.
 */
#include "support/EngineTest.h"

#include <cstdlib>
#include <filesystem>

using namespace engine;
namespace fs = std::filesystem;

EngineTest::EngineTest() : dataFolder((fs::temp_directory_path() / "zavrosk-test-XXXXXX").string()) {
  // Replaces the X's in place, so the folder's final name is known before Restart passes it on.
  if (mkdtemp(dataFolder.data()) == nullptr) Fail("Can't make " + dataFolder);
  Restart();
}

EngineTest::~EngineTest() {
  // Errors are collected while the engine still stands, and the folder goes last, once nothing
  // uses it.
  EXPECT_THAT(Faults::Take(), testing::IsEmpty());
  runtime.reset();
  fs::remove_all(dataFolder);
}

void EngineTest::Restart() {
  if (runtime) EXPECT_THAT(Faults::Take(), testing::IsEmpty());
  runtime.reset();
  // The clock belongs to the fixture, so time goes on across a restart.
  runtime.emplace(
      Device{.assetFolder = FindAssetFolder(), .dataFolder = dataFolder, .clock = [this] { return unixSeconds; }});
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) {
    const float seconds = 1.0F / static_cast<float>(Time::TargetFrameRate());
    unixSeconds += seconds;
    GetRuntime().Frame(seconds);
  }
}

void EngineTest::RunSeconds(float seconds) {
  // At 60 frames a second, 0.5 seconds make 30 frames.
  RunFrames(RoundToInt(seconds * static_cast<float>(Time::TargetFrameRate())));
}

Runtime& EngineTest::GetRuntime() {
  if (!runtime) Fail("The engine is not running");
  return *runtime;
}

Ref<Node> EngineTest::Build(const std::string& xml, const Ref<Node>& parent) {
  return Prefab::FromText(xml).Instantiate(parent);
}
