#include "engine/core/Enum.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

namespace engine {

EnumInfo::EnumInfo(std::string_view declaration) : typeName(declaration.substr(0, declaration.find(':'))) {
  int next = 0;
  for (const auto& member : Split(declaration.substr(typeName.size() + 1), ',')) {
    const auto sides = Split(member, '=');
    const std::string name(Trim(sides[0]));
    if (name.empty()) continue;
    if (sides.Count() > 1) next = ParseInt(sides[1]);
    names.push_back(name);
    values.push_back(next);
    byName.emplace(name, next++);
  }
}

std::string EnumInfo::NameOf(int value) const {
  const int index = values.HasIndex(value) && values[value] == value ? value : values.IndexOf(value);
  return index >= 0 ? names[index] : std::to_string(value);
}

std::optional<int> EnumInfo::TryParse(std::string_view text) const {
  const auto found = byName.find(std::string(Trim(text)));
  return found != byName.end() ? found->second : TryParseInt(text);
}

int EnumInfo::Parse(std::string_view text) const {
  const auto value = TryParse(text);
  if (!value) Fail(Str("\"", text, "\" is no ", typeName));
  return *value;
}

}  // namespace engine
