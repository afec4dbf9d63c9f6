#pragma once

#include "game/Game.h"

namespace standins {

using namespace game;

/// What the stand-in server remembers: named JSON documents, in one file of the save folder.
class Store {
 public:
  Store();

  Json Get(const std::string& name, const Json& fallback = Json::Object()) const;
  void Put(const std::string& name, Json document);
  /// Sets one member of a document.
  void Put(const std::string& name, const std::string& member, Json value);
  /// Writes the file if anything has changed.
  void Save();

 private:
  std::string path;
  Json documents = Json::Object();
  bool isDirty = false;
};

}  // namespace standins
