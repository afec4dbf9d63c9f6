#pragma once

#include "game/Game.h"

namespace game {

NAMED_ENUM(FieldType, String, Bool, Int, Float, Vector2, Vector3, Color, Enum, StringArray, IntArray, FloatArray,
           BoolArray, Vector2Array, Vector3Array);

/// A value kept as text, with the kind that it was given as.
class SingleField {
 public:
  SingleField() = default;
  SingleField(std::string value) : m_content(std::move(value)) {}
  SingleField(const char* value) : m_content(value) {}
  SingleField(int value) : m_type(FieldType::Int), m_content(Str(value)) {}
  SingleField(float value) : m_type(FieldType::Float), m_content(Str(value)) {}
  SingleField(bool value) : m_type(FieldType::Bool), m_content(Str(value)) {}
  explicit SingleField(Vec2 value);
  explicit SingleField(Vec3 value);
  explicit SingleField(Color value);
  explicit SingleField(const List<std::string>& items);
  template <NamedEnum E>
  explicit SingleField(E member) : SingleField(FieldType::Enum, NameOf(member), RegisterEnum<E>()) {}
  /// Without a text it holds the kind's default.
  SingleField(FieldType type, std::optional<std::string> content, std::string enumType = {});

  // Any kind can be read as any other; bad text reads as 0 or false, and is logged.
  const std::string& GetString() const { return m_content; }
  int GetInt() const;
  float GetFloat() const;
  bool GetBool() const;
  List<std::string> GetStringArray() const;

  // These throw on bad text.
  Vec2 GetVector2() const;
  Vec3 GetVector3() const;
  Color GetColor() const;
  int GetEnum() const;
  template <NamedEnum E>
  E GetEnum() const {
    return ParseEnum<E>(m_content);
  }

  /// Null for an enumeration that has not been registered.
  const EnumInfo* GetEnumType() const;
  std::string GetShowString() const;
  /// Goes back to the kind's default.
  void Reset();

  /// Makes an enumeration known by its name, and gives that name.
  template <NamedEnum E>
  static std::string RegisterEnum() {
    return RegisterEnum(EnumDeclaration(E{}), InfoOf<E>());
  }

  bool operator==(const SingleField&) const = default;

  FieldType m_type = FieldType::String;
  std::string m_content;
  std::string m_enumType;

 private:
  static std::string RegisterEnum(std::string_view declaration, const EnumInfo& info);
  const EnumInfo& RequireEnumType() const;
};

}  // namespace game
