#include "game/player/records/RecordTable.h"

namespace game {

RecordTable RecordTable::Parse(std::string_view text) {
  RecordTable table;
  for (const auto& [key, value] : Json::Parse(text).Members()) {
    const Json field = Json::Parse(value.AsString());
    table.Set(key, {static_cast<FieldType>(field["m_type"].AsInt()), field["m_content"].AsString(),
                    field["m_enumType"].AsString()});
  }
  return table;
}

std::string RecordTable::ToText() const {
  Json members = Json::Object();
  for (const auto& [key, field] : entries) {
    const Json value = Json::Object(
        {{"m_type", ValueOf(field.m_type)}, {"m_content", field.m_content}, {"m_enumType", field.m_enumType}});
    members.Set(key, value.Dump());
  }
  return members.Dump(true);
}

const SingleField* RecordTable::Find(const std::string& key) const {
  const auto found = positions.find(key);
  return found == positions.end() ? nullptr : &entries[found->second].second;
}

std::string RecordTable::GetString(const std::string& key, const std::string& fallback) const {
  const SingleField* field = Find(key);
  return field != nullptr ? field->GetString() : fallback;
}

void RecordTable::Set(const std::string& key, SingleField value) {
  const auto [position, isNew] = positions.emplace(key, entries.Count());
  if (isNew) entries.emplace_back(key, SingleField());
  entries[position->second].second = std::move(value);
}

void RecordTable::Clear() {
  entries.clear();
  positions.clear();
}

}  // namespace game
