/*
 * Reads the command line into the settings of the made-up device. Parse takes the words in pairs
 * of name and value, except for --sandbox, which stands alone, and hands each value to the setter
 * kept under its name. An option that is not given keeps its default.
 */
#include "drive/Options.h"

namespace drive {
namespace {

constexpr int kLargestSide = 8192;

Vec2 ParseSize(const std::string& text) {
  const auto sides = SplitInts(text, 'x');
  const bool areSane = std::ranges::all_of(sides, [](int side) { return side > 0 && side <= kLargestSide; });
  // The count needs its own check, since all_of holds for an empty list and for three good sides
  // too.
  if (sides.Count() != 2 || !areSane) Fail("A size is written like 540x960");
  return {sides[0], sides[1]};
}

DeviceLanguage ParseLanguage(const std::string& code) {
  using enum DeviceLanguage;
  const std::map<std::string, DeviceLanguage> languages{
      {"zh", ChineseSimplified}, {"zh-TW", ChineseTraditional}, {"en", English}, {"ja", Japanese}, {"ko", Korean}};
  if (!languages.contains(code)) Fail("The languages are zh, zh-TW, en, ja and ko");
  return languages.at(code);
}

}  // namespace

Options Options::Parse(const List<std::string>& words) {
  using Value = const std::string&;
  Options options;
  // The setters write to the local `options` by reference, so the map must not outlive this call.
  const std::map<std::string, std::function<void(Value)>> setters{
      {"--data", [&](Value value) { options.dataFolder = value; }},
      {"--seed", [&](Value value) { options.seed = static_cast<std::uint64_t>(ParseLong(value)); }},
      {"--clock", [&](Value value) { options.clock = Arguments(value).Number(); }},
      {"--size", [&](Value value) { options.size = ParseSize(value); }},
      {"--language", [&](Value value) { options.language = ParseLanguage(value); }},
      {"--platform", [&](Value value) { ReadValue(value, options.platform); }},
      {"--scene", [&](Value value) { options.scene = value; }},
  };
  for (int index = 0; index < words.Count(); ++index) {
    const std::string& name = words[index];
    if (name == "--sandbox") {
      options.sandbox = true;
      continue;
    }
    if (!setters.contains(name)) Fail("Unknown option " + name);
    // Steps on to the value, so that the loop's own step then reaches the next name.
    if (!words.HasIndex(++index)) Fail(name + " needs a value");
    setters.at(name)(words[index]);
  }
  return options;
}

}  // namespace drive
