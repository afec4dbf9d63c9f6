/*
 * Parses tab-separated text resources into tables and keeps each one under its name. The first
 * request for a table loads it, and later ones share the same object until the cache is cleared;
 * whoever still holds a table then keeps it alive.
 */
#include "game/tables/DataManager.h"

namespace game {
namespace {

struct DataCache {
  std::map<std::string, std::shared_ptr<const DataTable>> tables;
};

DataTable LoadTable(const std::string& name) {
  const std::string text = Resources::LoadText(name).value_or("");
  // A missing resource and an empty one both end here.
  if (text.empty()) Fail("Dont Find ->" + name + "<-");
  const List<std::string> lines = Split(Replace(text, "\r", ""), '\n'), columns = Split(lines.front(), '\t');
  DataTable table{.name = name};
  for (int line = 1; line < lines.Count(); ++line) {
    if (lines[line].empty()) continue;
    const List<std::string> cells = Split(lines[line], '\t');
    table.ids.push_back(cells.front());
    for (int column = 0; column < columns.Count(); ++column) table.rows[cells.front()][columns[column]] = cells[column];
  }
  return table;
}

}  // namespace

std::shared_ptr<const DataTable> DataManager::GetData(const std::string& dataName) {
  auto& tables = Global<DataCache>().tables;
  try {
    // The entry is added after loading succeeds, so a failed load leaves nothing behind and the
    // next call tries again.
    if (!tables.contains(dataName)) tables.emplace(dataName, std::make_shared<DataTable>(LoadTable(dataName)));
  } catch (const Error& cause) {
    Fail("GetData Exception ->" + dataName + "<- : " + cause.what());
  }
  return tables.at(dataName);
}

void DataManager::CleanCache() { Global<DataCache>().tables.clear(); }

}  // namespace game
