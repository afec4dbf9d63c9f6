#pragma once

#include <gmock/gmock.h>

#include "drive/Driver.h"

/// The whole game, just booted on a temporary data folder and played through the driver.
/// The test fails on any contained error that it has not taken with `Do("errors")`.
class GameTest : public testing::Test {
 protected:
  /// A fixture passes its own options: `SandboxTest() : GameTest({.sandbox = true}) {}`.
  explicit GameTest(drive::Options options = {}) : driver(std::move(options)) {}
  ~GameTest() override;

  /// The command's value. A command that fails ends the test.
  engine::Json Do(const std::string& command);
  /// Why the command failed; the test fails if it did not.
  std::string ErrorOf(const std::string& command);
  /// The visible texts, or those under the nodes whose path ends so.
  std::vector<std::string> Texts(const std::string& path = {});
  /// Ends the run and starts another on the same data folder.
  void Restart(drive::Ending ending = drive::Ending::Quit) { driver.Restart(ending); }

  drive::Driver driver;
};

namespace engine {
inline void PrintTo(const Json& value, std::ostream* out) { *out << value.Dump(); }
}  // namespace engine
