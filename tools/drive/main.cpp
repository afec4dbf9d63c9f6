/*
 * Runs the game by commands from standard input, one to a line, and writes one JSON answer per
 * line. Blank lines get no answer. When the input ends, the driver is told to quit.
 */
#include <iostream>

#include "drive/Driver.h"

namespace {

constexpr int kCommandFailed = 1;
constexpr int kCouldNotStart = 2;

int Obey(drive::Driver& driver) {
  using namespace engine;
  int status = 0;
  for (std::string line; std::getline(std::cin, line);) {
    if (Trim(line).empty()) continue;
    const Json answer = driver.Answer(EncodeUtf8(DecodeUtf8(line)));
    // One failed command settles the exit status; later successes don't reset it.
    if (!answer["ok"].AsBool()) status = kCommandFailed;
    // Whoever drives the game reads each answer before it sends the next command.
    std::cout << answer.Dump() << '\n' << std::flush;
  }
  driver.Quit();
  return status;
}

}  // namespace

int main(int count, char** words) {
  try {
    drive::Driver driver(drive::Options::Parse({words + 1, words + count}));
    return Obey(driver);
  } catch (const std::exception& error) {
    std::cerr << "drive: " << error.what() << '\n';
    return kCouldNotStart;
  }
}
