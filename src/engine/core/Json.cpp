#include "engine/core/Json.h"

#include <nlohmann/json.hpp>

#include "engine/core/Error.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

namespace engine {
namespace {

using Wire = nlohmann::ordered_json;

/// Deeper text is refused, as reading it would exhaust the stack.
constexpr int kMostDepth = 64;

Json FromWire(const Wire& wire) {
  if (wire.is_boolean()) return wire.get<bool>();
  if (wire.is_number_unsigned() && wire.get<std::uint64_t>() > INT64_MAX) return wire.get<double>();
  if (wire.is_number_integer()) return wire.get<std::int64_t>();
  if (wire.is_number()) return wire.get<double>();
  if (wire.is_string()) return wire.get<std::string>();
  if (wire.is_null()) return {};
  Json value = wire.is_array() ? Json::Array() : Json::Object();
  for (const auto& [name, item] : wire.items()) {
    wire.is_array() ? value.Add(FromWire(item)) : value.Set(name, FromWire(item));
  }
  return value;
}

Wire ToWire(const Json& value) {
  Wire wire;
  switch (value.GetKind()) {
    case Json::Kind::Null: break;
    case Json::Kind::Bool: wire = value.AsBool(); break;
    case Json::Kind::Integer: wire = value.AsLong(); break;
    case Json::Kind::Real: wire = value.AsDouble(); break;
    case Json::Kind::String: wire = value.AsString(); break;
    case Json::Kind::Array:
      wire = Wire::array();
      for (const auto& item : value.Items()) wire.push_back(ToWire(item));
      break;
    case Json::Kind::Object:
      wire = Wire::object();
      for (const auto& [name, item] : value.Members()) wire[name] = ToWire(item);
      break;
  }
  return wire;
}

}  // namespace

Json::Json(float value) : Json(TryParseDouble(Str(value)).value_or(value)) {}

Json Json::Object(std::initializer_list<Member> members) {
  Json object;
  object.kind = Kind::Object;
  for (const auto& [name, value] : members) object.Set(name, value);
  return object;
}

Json Json::Array(std::initializer_list<Json> items) { return std::vector<Json>(items); }

std::optional<Json> Json::TryParse(std::string_view text) {
  bool isTooDeep = false;
  const auto watchDepth = [&isTooDeep](int depth, Wire::parse_event_t, Wire&) {
    isTooDeep = isTooDeep || depth > kMostDepth;
    return !isTooDeep;
  };
  const Wire wire = Wire::parse(text, watchDepth, /*allow_exceptions=*/false);
  if (isTooDeep || wire.is_discarded()) return std::nullopt;
  return FromWire(wire);
}

Json Json::Parse(std::string_view text) {
  auto value = TryParse(text);
  if (!value) Fail("The text is not JSON");
  return std::move(*value);
}

std::string Json::Dump(bool escapeNonAscii) const {
  return ToWire(*this).dump(-1, ' ', escapeNonAscii, Wire::error_handler_t::replace);
}

void Json::Expect(Kind wanted) const {
  constexpr const char* kNames[] = {"null",     "a bool",   "a whole number", "a number",
                                    "a string", "an array", "an object"};
  if (kind != wanted) Fail(Str("The JSON value is ", kNames[ValueOf(kind)], ", not ", kNames[ValueOf(wanted)]));
}

bool Json::AsBool() const {
  Expect(Kind::Bool);
  return integer != 0;
}

int Json::AsInt() const {
  const std::int64_t value = AsLong();
  if (!std::in_range<int>(value)) Fail("The JSON number is too large");
  return static_cast<int>(value);
}

std::int64_t Json::AsLong() const {
  Expect(Kind::Integer);
  return integer;
}

double Json::AsDouble() const {
  if (kind == Kind::Integer) return static_cast<double>(integer);
  Expect(Kind::Real);
  return real;
}

const std::string& Json::AsString() const {
  Expect(Kind::String);
  return text;
}

std::string Json::Text() const { return IsString() ? text : Dump(); }

bool Json::Has(std::string_view name) const { return std::ranges::find(names, name) != names.end(); }

const Json& Json::operator[](std::string_view name) const {
  Expect(Kind::Object);
  const auto found = std::ranges::find(names, name);
  if (found == names.end()) Fail(Str("The JSON object has no member \"", name, "\""));
  return items[found - names.begin()];
}

const Json& Json::operator[](int index) const {
  if (index < 0 || index >= Count()) detail::FailIndex(index, Count());
  return items[index];
}

int Json::Count() const { return static_cast<int>((IsObject() ? items : Items()).size()); }

const std::vector<Json>& Json::Items() const {
  Expect(Kind::Array);
  return items;
}

List<Json::Member> Json::Members() const {
  Expect(Kind::Object);
  List<Member> members;
  for (std::size_t index = 0; index < names.size(); ++index) members.emplace_back(names[index], items[index]);
  return members;
}

Json& Json::Set(std::string name, Json value) {
  if (IsNull()) kind = Kind::Object;
  Expect(Kind::Object);
  if (const auto found = std::ranges::find(names, name); found != names.end()) {
    items[found - names.begin()] = std::move(value);
  } else {
    names.push_back(std::move(name));
    items.push_back(std::move(value));
  }
  return *this;
}

Json& Json::Add(Json value) {
  if (IsNull()) kind = Kind::Array;
  Expect(Kind::Array);
  items.push_back(std::move(value));
  return *this;
}

bool Json::operator==(const Json& other) const = default;

}  // namespace engine
