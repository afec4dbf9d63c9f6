#pragma once

#include "drive/Arguments.h"

namespace drive {

/// Looks at the game after each of the monkey's moves, and throws when a balance is negative or the monkey is trapped.
class MonkeyWatch {
 public:
  void Check();
  /// The most moves in a row that were spent on one screen.
  int LongestStay() const { return longestStay; }

 private:
  void CheckWayOut();

  std::string screen;
  int stay = 0, longestStay = 0;
  int movesOutsideLobby = 0;
};

}  // namespace drive
