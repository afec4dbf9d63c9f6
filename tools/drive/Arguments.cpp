/*
 * Takes a command line apart from the front: each word read is cut off `rest` along with the
 * blanks after it, and the typed reads build on that.
 */
#include "drive/Arguments.h"

namespace drive {

std::string Arguments::Word() {
  if (rest.empty()) Fail("An argument is missing");
  std::string word = rest.substr(0, rest.find_first_of(" \t"));
  rest = std::string(Trim(std::string_view(rest).substr(word.size())));
  return word;
}

double Arguments::Number() {
  const double number = ParseDouble(Word());
  // 1e39 is finite as a double but not as a float.
  if (!std::isfinite(static_cast<float>(number))) Fail("The number is out of range");
  return number;
}

bool Arguments::Switch() {
  const std::string word = Word();
  if (word != "on" && word != "off") Fail("Expected on or off, not \"" + word + "\"");
  return word == "on";
}

void Arguments::ExpectEnd() const {
  if (!rest.empty()) Fail("Unexpected \"" + rest + "\"");
}

}  // namespace drive
