#include "game/player/records/RowReader.h"

#include "game/tables/HeroTables.h"
#include "game/tables/PlayerTables.h"

namespace game {

RowReader::RowReader(Json object) : row(std::move(object)) {
  if (!row.IsObject()) Fail("A row is no object");
}

std::string RowReader::Text(std::string_view key) const { return Has(key) ? row[key].Text() : ""; }

double RowReader::Number(std::string_view key) const { return Has(key) ? row[key].AsDouble() : 0; }

int RowReader::Int(std::string_view key) const { return Has(key) ? row[key].AsInt() : 0; }

List<int> RowReader::Ints(std::string_view key) const {
  List<int> numbers;
  if (!Has(key)) return numbers;
  if (!row[key].IsArray()) Fail(Str(key, " is no list"));
  for (const Json& item : row[key].Items()) numbers.push_back(item.AsInt());
  return numbers;
}

int RowReader::PlayerLevel(std::string_view key) const {
  const int level = Int(key);
  if (!DataConfigLevelG::HasRow(level)) Fail(Str("There is no level ", level));
  return level;
}

List<int> RowReader::Heroes(std::string_view key) const {
  List<int> heroes = Ints(key);
  for (const int hero : heroes) {
    if (hero != kNoHero && !DataHeroConfig::HasRow(hero)) Fail(Str("There is no hero ", hero));
  }
  return heroes;
}

}  // namespace game
