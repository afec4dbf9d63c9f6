#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// What engine and game throw; it ends one callback, never the process.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Fail(const std::string& message);

/// The contained errors and missing resources of this run, kept for the driver.
struct Faults {
  static void Report(const std::string& text);
  static void ReportMissing(std::string_view kind, std::string_view path);
  static std::vector<std::string> Take();
};

/// Runs `step`. An error is reported as `context` followed by its text, and the result is false.
template <class Step>
bool Guard(std::string_view context, Step&& step) {
  try {
    step();
    return true;
  } catch (const std::exception& error) {
    Faults::Report(std::string(context) + error.what());
    return false;
  }
}

}  // namespace engine
