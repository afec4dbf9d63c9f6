#pragma once

#include "game/Game.h"

namespace game {

/// Finds what a name may not hold: a word of assets/Data/BadWords/, a web address, or a run of capitals or punctuation.
struct BadWordFilter {
  static List<std::string> Sources() { return {"zh", "en"}; }
  static List<std::string> Search(const std::string& text, const List<std::string>& sources);
};

}  // namespace game
