/*
 * Reads config tables from comma-separated text and finds their cells by key. A table starts with
 * its keys and no cells; InitDate fetches the text by name, and InitNetData cuts it into one flat
 * list, row after row, which PositionOf and Cell then index. Text handed to InitNetData beforehand
 * stays, as InitDate does nothing once isLoaded is set.
 */
#include "game/tables/ConfigTable.h"

#include <fstream>
#include <iterator>

#include "game/tables/DataManage.h"

namespace game {
namespace {

constexpr int kHeaderLines = 2;

std::string ReadLocalTable(const std::string& name) {
  const std::string path = "./GameData/" + name + ".csv";
  std::ifstream file(path, std::ios::binary);
  if (!file) Fail("File not found: " + path);
  return {std::istreambuf_iterator<char>(file), {}};
}

std::string ReadTable(const std::string& name) {
  if (DataManage::GetIsLocalData()) return ReadLocalTable(name);
  auto text = Resources::LoadText(TableText::loadPath + name);
  if (!text) Fail("The table " + name + " is missing");
  return std::move(*text);
}

// A local static is built at the first call, so registrations at startup can come from source
// files in any order.
std::map<std::string, TableRegistry::Entry>& Entries() {
  static std::map<std::string, TableRegistry::Entry> entries;
  return entries;
}

}  // namespace

RowKeys NumberedRows(int first, int last, std::string_view prefix) {
  RowKeys keys;
  for (int number = first; number <= last; ++number) keys.push_back(Str(prefix, number));
  return keys;
}

RowKeys ListedRows(std::string_view names) { return Words(names); }

TableText::TableText(std::string tableName, RowKeys rowKeys, int columns)
    : name(std::move(tableName)), keys(std::move(rowKeys)), columnCount(columns) {
  for (int position = 0; position < keys.Count(); ++position) positions.emplace(keys[position], position);
}

void TableText::InitDate() {
  if (!isLoaded) InitNetData(ReadTable(name));
}

void TableText::InitNetData(std::string_view mapStringdata) {
  isLoaded = true;
  cells.clear();
  const auto lines = Split(mapStringdata, '\n');
  for (int row = 0; row < keys.Count(); ++row) {
    // With two header lines, row 0 is read from lines[2]. A missing line becomes an empty list and
    // so fails the count check below.
    auto line = lines.HasIndex(row + kHeaderLines) ? Split(lines[row + kHeaderLines], ',') : List<std::string>();
    if (line.Count() < columnCount) Fail(Str("The table ", name, " lacks cells of row ", keys[row]));
    std::move(line.begin(), line.begin() + columnCount, std::back_inserter(cells));
  }
}

int TableText::PositionOf(const std::string& key) const {
  // Names go before numbers. In a table from A1 to A5, "A3" and "2" both give position 2;
  // enumeration keys arrive in the number form.
  if (const auto found = positions.find(key); found != positions.end()) return found->second;
  const auto position = TryParseInt(key);
  if (!position || !keys.HasIndex(*position)) Fail(Str("The table ", name, " has no row \"", key, "\""));
  return *position;
}

const std::string& TableText::Cell(int row, int column) const {
  if (column < 0 || column >= columnCount) Fail(Str("The table ", name, " has no column ", column));
  // With 7 columns, row 2 and column 3 lead to cells[17].
  return cells[row * columnCount + column];
}

void TableText::SetCell(int row, int column, std::string text) {
  // Going through Cell reuses its column check; the cast is allowed because cells itself is not
  // const here.
  const_cast<std::string&>(Cell(row, column)) = std::move(text);
}

// Returns false for a name already present, whose first entry stays.
bool TableRegistry::Register(const char* name, Entry entry) { return Entries().emplace(name, entry).second; }

TableRegistry::Entry TableRegistry::Find(const std::string& name) {
  const auto found = Entries().find(name);
  if (found == Entries().end()) Fail("There is no table " + name);
  return found->second;
}

List<std::string> TableRegistry::Names() {
  List<std::string> names;
  for (const auto& [name, entry] : Entries()) names.push_back(name);
  return names;
}

}  // namespace game
