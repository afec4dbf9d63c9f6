/*
 * Turns attribute text into typed values and holds the parts of `Binder` that need no template.
 * The vector readers share `ReadNumbers`, which checks how many numbers were written, so they can
 * index the list without checks of their own.
 */
#include "engine/scene/Binder.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

List<float> ReadNumbers(const std::string& text, std::initializer_list<int> counts) {
  List<float> numbers;
  for (const auto& word : Words(text)) numbers.push_back(ParseFloat(word));
  if (!List<int>(counts).Contains(numbers.Count()))
    Fail(Str("\"", text, "\" is not ", Join(counts, " or "), " numbers"));
  return numbers;
}

}  // namespace

void ReadValue(const std::string& text, int& value) { value = ParseInt(text); }
void ReadValue(const std::string& text, float& value) { value = ParseFloat(text); }
void ReadValue(const std::string& text, bool& value) { value = ParseBool(text); }
void ReadValue(const std::string& text, std::string& value) { value = text; }
void ReadValue(const std::string& text, Color& value) { value = Color::Parse(text); }

void ReadValue(const std::string& text, Vec2& value) {
  const auto n = ReadNumbers(text, {1, 2});
  value = {n.front(), n.back()};
}

void ReadValue(const std::string& text, Vec3& value) {
  const auto n = ReadNumbers(text, {1, 2, 3});
  // Two numbers leave z at 0: "2 3" gives (2, 3, 0).
  value = n.Count() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n.Count() == 3 ? n[2] : 0);
}

void ReadValue(const std::string& text, Vec4& value) {
  const auto n = ReadNumbers(text, {1, 2, 4});
  // The numbers repeat around the sides: with "3 5" the sides 0 to 3 take n[0], n[1], n[0], n[1],
  // which is 3, 5, 3, 5.
  for (int side = 0; side < 4; ++side) value[side] = n[side % n.Count()];
}

int ReadEnumValue(const std::string& text, const EnumInfo& info) {
  const std::string wanted = ToLower(Replace(text, "-", ""));
  for (const int value : info.Values()) {
    if (ToLower(info.NameOf(value)) == wanted) return value;
  }
  // Text that matches no member reaches `Parse` as it was written, hyphens included.
  return info.Parse(text);
}

bool Binder::Assign(const Source& source, Prefab& field) {
  field = *source.prefab;
  return static_cast<bool>(field);
}

void Binder::AddHandler(std::string_view name, Need need, Call call) {
  handlers.push_back({name, std::move(call), need == Need::Optional});
}

}  // namespace engine
