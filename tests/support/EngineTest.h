#pragma once

#include <gmock/gmock.h>

#include <optional>

#include "engine/Engine.h"

/// A running engine with the real assets, an empty scene, a temporary data folder and a virtual clock.
/// The test fails on any contained error that it has not taken with `Faults::Take`.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Ends the run, as a killed process would, and starts another on the same data folder.
  void Restart();
  void RunFrames(int count = 1);
  void RunSeconds(float seconds);
  static engine::Ref<engine::Node> Build(const std::string& xml, const engine::Ref<engine::Node>& parent = {});
  /// The running engine, which a fixture always has.
  engine::Runtime& GetRuntime();

  std::string dataFolder;
  /// The device clock: 2024-03-15 12:00:00 UTC at first.
  double unixSeconds = 1710504000;
  std::optional<engine::Runtime> runtime;
};
