#pragma once

#include "game/Game.h"

namespace game {

/// A table that describes itself: tab-separated text whose first line names the columns, and whose rows start with ids.
struct DataTable {
  using Row = std::map<std::string, std::string>;

  std::string name;
  /// In the order of the lines.
  List<std::string> ids;
  std::map<std::string, Row> rows;
};

/// Loads such tables by resource name, and keeps them.
struct DataManager {
  static std::shared_ptr<const DataTable> GetData(const std::string& dataName);
  static void CleanCache();
};

/// An object that fills itself from one row.
class DataGenerateBase {
 public:
  virtual ~DataGenerateBase() = default;
  virtual void LoadData(const std::string& /*key*/) {}
};

/// Raised on the event bus to make caches give up their memory.
NAMED_ENUM(MemoryEvent, FreeHeapMemory);

/// The objects of one class by row id, made on first use. The class `XGenerate` reads the table "X".
template <std::derived_from<DataGenerateBase> T>
class DataGenerateManager {
 public:
  using Objects = std::map<std::string, std::shared_ptr<T>>;

  static std::shared_ptr<T> GetData(const std::string& key) {
    Objects& objects = Global<Cache>().objects;
    if (objects.contains(key)) return objects.at(key);
    const auto made = std::make_shared<T>();
    made->LoadData(key);
    return objects[key] = made;
  }
  static void PreLoad() {
    for (const auto table = GetDataTable(); const std::string& id : table->ids) GetData(id);
  }
  static Objects GetAllData() {
    CleanCache();
    PreLoad();
    return Global<Cache>().objects;
  }
  static std::shared_ptr<const DataTable> GetDataTable() {
    return DataManager::GetData(Replace(ComponentRegistry::NameOf(typeid(T)), "Generate", ""));
  }
  static void CleanCache() { Global<Cache>().objects.clear(); }

 private:
  struct Cache {
    Cache() {
      EventBus::Add(MemoryEvent::FreeHeapMemory, [](const EventArgs&) { CleanCache(); });
    }
    Objects objects;
  };
};

}  // namespace game
