#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/core/List.h"

/// Declares an `enum class` whose members have names at run time. Explicit values must be integer literals.
#define NAMED_ENUM(Name, ...)                                                                     \
  enum class Name { __VA_ARGS__ };                                                                \
  [[maybe_unused]] constexpr const char* EnumDeclaration(Name) { return #Name ":" #__VA_ARGS__; } \
  static_assert(true)

/// The same inside a class.
#define NAMED_MEMBER_ENUM(Name, ...)                                                    \
  enum class Name { __VA_ARGS__ };                                                      \
  friend constexpr const char* EnumDeclaration(Name) { return #Name ":" #__VA_ARGS__; } \
  static_assert(true)

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumDeclaration(value); };

/// The names and values of one enumeration.
class EnumInfo {
 public:
  explicit EnumInfo(std::string_view declaration);

  const List<int>& Values() const { return values; }
  /// The member's name, or the number when no member has it.
  std::string NameOf(int value) const;
  /// An exact member name or a decimal number.
  std::optional<int> TryParse(std::string_view text) const;
  int Parse(std::string_view text) const;

 private:
  std::string typeName;
  List<std::string> names;
  List<int> values;
  std::unordered_map<std::string, int> byName;
};

template <NamedEnum E>
const EnumInfo& InfoOf() {
  static const EnumInfo info(EnumDeclaration(E{}));
  return info;
}

template <class E>
  requires std::is_enum_v<E>
constexpr int ValueOf(E member) {
  return static_cast<int>(member);
}

template <NamedEnum E>
std::string NameOf(E member) {
  return InfoOf<E>().NameOf(ValueOf(member));
}

template <NamedEnum E>
E ParseEnum(std::string_view text) {
  return static_cast<E>(InfoOf<E>().Parse(text));
}

template <NamedEnum E>
std::optional<E> TryParseEnum(std::string_view text) {
  const auto value = InfoOf<E>().TryParse(text);
  return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, in the order of declaration.
template <NamedEnum E>
List<E> MembersOf() {
  List<E> members;
  for (const int value : InfoOf<E>().Values()) members.push_back(static_cast<E>(value));
  return members;
}

}  // namespace engine
