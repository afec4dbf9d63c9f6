#pragma once

#include "game/Game.h"

namespace game {

/// What makes a part of a name objectionable.
enum class Objection { Word, Address, Capitals, Punctuation };

/// Finds what a name may not hold: a word of assets/Data/BadWords/, a web address, or a run of capitals or punctuation.
struct BadWordFilter {
  struct Finding {
    Objection objection;
    std::string part;
  };

  /// The longest run of capitals or of punctuation that a name may hold.
  static constexpr std::size_t kLongestRun = 3;

  static List<std::string> Sources() { return {"zh", "en"}; }
  /// Every objectionable part, words and addresses first.
  static List<Finding> Search(const std::string& text, const List<std::string>& sources);
};

}  // namespace game
