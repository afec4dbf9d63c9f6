#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/List.h"

namespace engine {

/// A JSON value whose objects keep their members in order. Reading it as the wrong kind throws.
class Json {
 public:
  enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(bool value) : kind(Kind::Bool), integer(value ? 1 : 0) {}
  template <std::integral T>
  Json(T value) : kind(Kind::Integer), integer(static_cast<std::int64_t>(value)) {}
  Json(double value) : kind(Kind::Real), real(value) {}
  /// Keeps the float's 7 digits: 0.1F is written 0.1.
  Json(float value);
  Json(std::string value) : kind(Kind::String), text(std::move(value)) {}
  Json(std::string_view value) : Json(std::string(value)) {}
  Json(const char* value) : Json(std::string(value)) {}
  template <class T>
  Json(const std::vector<T>& values) : kind(Kind::Array), items(values.begin(), values.end()) {}

  static Json Object(std::initializer_list<Member> members = {});
  static Json Array(std::initializer_list<Json> items = {});
  static Json Parse(std::string_view text);
  static std::optional<Json> TryParse(std::string_view text);
  /// Compact text; `escapeNonAscii` writes such characters as \uXXXX.
  std::string Dump(bool escapeNonAscii = false) const;

  Kind GetKind() const { return kind; }
  bool IsNull() const { return kind == Kind::Null; }
  bool IsString() const { return kind == Kind::String; }
  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
  bool IsArray() const { return kind == Kind::Array; }
  bool IsObject() const { return kind == Kind::Object; }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsLong() const;
  double AsDouble() const;
  const std::string& AsString() const;
  /// A string as it stands, and any other value as its JSON text.
  std::string Text() const;

  /// False for anything but an object with that member.
  bool Has(std::string_view name) const;
  const Json& operator[](std::string_view name) const;
  const Json& operator[](int index) const;
  int Count() const;
  const std::vector<Json>& Items() const;
  List<Member> Members() const;

  /// Adds or replaces a member; null becomes an object.
  Json& Set(std::string name, Json value);
  /// Appends an item; null becomes an array.
  Json& Add(Json value);

  bool operator==(const Json& other) const;

 private:
  void Expect(Kind wanted) const;

  Kind kind = Kind::Null;
  std::int64_t integer = 0;
  double real = 0;
  std::string text;
  std::vector<Json> items;
  std::vector<std::string> names;
};

}  // namespace engine
