/*
 * Keeps named JSON documents in memory, read from one file at construction. Put only marks them as
 * changed; Save writes them back.
 */
#include "standins/Store.h"

#include "engine/platform/FileSystem.h"

namespace standins {

Store::Store() : path(GetDevice().dataFolder + "/sandbox-server.json") {
  const std::string text = Files().Read(path).value_or("");
  // Without a file that holds a JSON object, the store starts empty instead of failing.
  if (const auto stored = Json::TryParse(text); stored && stored->IsObject()) documents = *stored;
}

Json Store::Get(const std::string& name, const Json& fallback) const {
  return documents.Has(name) ? documents[name] : fallback;
}

void Store::Put(const std::string& name, Json document) {
  documents.Set(name, std::move(document));
  isDirty = true;
}

void Store::Put(const std::string& name, const std::string& member, Json value) {
  Put(name, Get(name).Set(member, std::move(value)));
}

void Store::Save() {
  if (std::exchange(isDirty, false)) Files().WriteAtomically({{path, documents.Dump()}});
}

}  // namespace standins
