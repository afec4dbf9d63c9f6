/*
 * Stores a value of any kind as text and turns it back into a typed value when it is read. Vectors
 * and colours are joined with "|" and split again by Components, while numbers and flags go
 * through NumberHelper. An enumeration is stored by member name, together with the name of its
 * type, and that type has to be registered before GetEnum or Reset can look it up.
 */
#include "game/player/records/SingleField.h"

#include "game/player/NumberHelper.h"

namespace game {
namespace {

// A static inside the function is built on the first call, so registering works even while other
// files' statics are still being set up. The map holds plain pointers, so a registered EnumInfo
// must live as long as the program uses it.
std::map<std::string, const EnumInfo*>& KnownEnums() {
  static std::map<std::string, const EnumInfo*> enums;
  return enums;
}

/// At least `count` numbers, apart by "|" or ",".
List<float> Components(const std::string& text, int count, FieldType kind) {
  try {
    // Both separators become one, so "1,2" and "1|2" read alike. Extra numbers are accepted.
    List<float> parts = SplitFloats(Replace(text, ",", "|"));
    // This is caught just below as well, so the final message names the kind and the whole text.
    if (parts.Count() < count) Fail("Too few components");
    return parts;
  } catch (const Error& cause) {
    Fail(Format("Parse{0}: Don't convert value to {0} value:{1}\n{2}", kind, text, cause.what()));
  }
}

}  // namespace

SingleField::SingleField(Vec2 value) : SingleField(FieldType::Vector2, Join(std::array{value.x, value.y}, "|")) {}

SingleField::SingleField(Vec3 value)
    : SingleField(FieldType::Vector3, Join(std::array{value.x, value.y, value.z}, "|")) {}

SingleField::SingleField(Color value)
    : SingleField(FieldType::Color, Join(std::array{value.r, value.g, value.b, value.a}, "|")) {}

SingleField::SingleField(const List<std::string>& items) : SingleField(FieldType::StringArray, Join(items, "|")) {}

SingleField::SingleField(FieldType type, std::optional<std::string> content, std::string enumType)
    : m_type(type), m_content(content.value_or("")), m_enumType(std::move(enumType)) {
  // Only a missing text leads to the default; an empty one is kept. For an enumeration Reset reads
  // m_enumType, which is already set here, and it throws if that type is unknown.
  if (!content) Reset();
}

int SingleField::GetInt() const { return NumberHelper::ToInteger(m_content); }
float SingleField::GetFloat() const { return NumberHelper::ToFloat(m_content); }
bool SingleField::GetBool() const { return NumberHelper::ToBool(m_content); }

List<std::string> SingleField::GetStringArray() const {
  // Compared with the whole text: "null" gives an empty list, but "null|a" gives two items.
  static const List<std::string> kNothing = {"", "null", "Null", "NULL", "None"};
  return kNothing.Contains(m_content) ? List<std::string>() : Split(m_content, '|');
}

Vec2 SingleField::GetVector2() const {
  const List<float> parts = Components(m_content, 2, FieldType::Vector2);
  return {parts[0], parts[1]};
}

Vec3 SingleField::GetVector3() const {
  const List<float> parts = Components(m_content, 3, FieldType::Vector3);
  return {parts[0], parts[1], parts[2]};
}

Color SingleField::GetColor() const {
  const List<float> parts = Components(m_content, 3, FieldType::Color);
  // Three numbers are enough and mean full opacity: "1|0|0" reads as red with an alpha of 1.
  return {parts[0], parts[1], parts[2], parts.HasIndex(3) ? parts[3] : 1};
}

std::string SingleField::RegisterEnum(std::string_view declaration, const EnumInfo& info) {
  // The name is what stands before the first ":" of the declaration. Registering a name again
  // keeps the first entry, and the name is returned in either case.
  return KnownEnums().emplace(Split(declaration, ':').front(), &info).first->first;
}

const EnumInfo* SingleField::GetEnumType() const {
  return KnownEnums().contains(m_enumType) ? KnownEnums().at(m_enumType) : nullptr;
}

const EnumInfo& SingleField::RequireEnumType() const {
  if (GetEnumType() == nullptr) Fail("GetEnum Fail GetEnumType() is null !　->" + m_enumType + "<-");
  return *GetEnumType();
}

int SingleField::GetEnum() const {
  if (m_content.empty()) Fail("GetEnum Fail Content is null !");
  const EnumInfo& type = RequireEnumType();
  try {
    return type.Parse(m_content);
  } catch (const Error& cause) {
    Fail(Format("Enum Parse Fail! EnumType is ->{0}<-  GetEnumType() is ->{0}<- Content is ->{1}<-\n{2}", m_enumType,
                m_content, cause.what()));
  }
}

std::string SingleField::GetShowString() const {
  if (m_type == FieldType::Bool) return Str(GetBool());
  if (m_type == FieldType::Int) return Str(GetInt());
  if (m_type == FieldType::Float) return Str(GetFloat());
  if (m_type == FieldType::Vector2) return Format("({0:F1}, {1:F1})", GetVector2().x, GetVector2().y);
  if (m_type == FieldType::Vector3) {
    const Vec3 vector = GetVector3();
    return Format("({0:F1}, {1:F1}, {2:F1})", vector.x, vector.y, vector.z);
  }
  if (m_type == FieldType::Color) {
    const Color color = GetColor();
    return Format("RGBA({0:F3}, {1:F3}, {2:F3}, {3:F3})", color.r, color.g, color.b, color.a);
  }
  // Text and the array kinds are shown as they are stored. An enumeration is parsed and named
  // again, so bad content throws here too.
  if (m_type != FieldType::Enum) return m_content;
  const int member = GetEnum();
  return RequireEnumType().NameOf(member);
}

void SingleField::Reset() {
  static const std::map<FieldType, std::string> kDefaults = {
      {FieldType::Bool, "False"},  {FieldType::Int, "0"},         {FieldType::Float, "0"},
      {FieldType::Vector2, "0|0"}, {FieldType::Vector3, "0|0|0"}, {FieldType::Color, "1|1|1|1"}};
  // Text and array kinds have no entry and keep what they hold, which is empty when the
  // constructor calls this.
  if (kDefaults.contains(m_type)) m_content = kDefaults.at(m_type);
  if (m_type != FieldType::Enum) return;
  if (m_enumType.empty()) Fail("EnumType is Null! ");
  const EnumInfo& type = RequireEnumType();
  // The default is the member with the lowest value, wherever it was declared: among 3, 0 and 7 it
  // is the one with 0.
  m_content = type.NameOf(std::ranges::min(type.Values()));
}

}  // namespace game
