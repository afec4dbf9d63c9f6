#pragma once

#include "game/Game.h"

namespace drive {

using namespace game;

/// The words of a command, read from left to right. Each read throws when the word is missing or malformed.
class Arguments {
 public:
  explicit Arguments(std::string_view line) : rest(Trim(line)) {}

  bool IsEmpty() const { return rest.empty(); }
  std::string Word();
  int Int() { return ParseInt(Word()); }
  /// A finite number.
  double Number();
  float Float() { return static_cast<float>(Number()); }
  /// "on" or "off".
  bool Switch();
  /// Everything that is left, spaces included; it may be empty.
  std::string Rest() { return std::exchange(rest, {}); }
  /// Throws when there are words left.
  void ExpectEnd() const;

 private:
  std::string rest;
};

}  // namespace drive
