/*
 * Keeps the preferences as one JSON object in memory, read from the data folder on first use.
 * Setting a text changes only the memory and marks the store; the after-frame phase then writes
 * the whole object in one atomic replacement.
 */
#include "engine/platform/Preferences.h"

#include "engine/core/Global.h"
#include "engine/core/Json.h"
#include "engine/core/Logger.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {

std::string Path() { return GetDevice().dataFolder + "/preferences.json"; }

// Always gives an object. A missing file counts as empty, a failed read or parse is logged, and
// valid JSON of another kind, such as a list, is passed over without a log entry.
Json ReadValues() {
  try {
    if (Json values = Json::Parse(Files().Read(Path()).value_or("{}")); values.IsObject()) return values;
  } catch (const std::exception& error) {
    Logger::Error(std::string("Can't read the preferences: ") + error.what());
  }
  return Json::Object();
}

struct PreferenceStore {
  PreferenceStore() { AtPhase(Phase::AfterFrame, Preferences::Save); }

  Json values = ReadValues();
  bool isChanged = false;
};

}  // namespace

bool Preferences::Has(const std::string& key) { return Global<PreferenceStore>().values.Has(key); }

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
  return Has(key) ? Global<PreferenceStore>().values[key].Text() : fallback;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
  auto& store = Global<PreferenceStore>();
  store.values.Set(key, value);
  // Set even when the value is the same as before, so that also leads to a write.
  store.isChanged = true;
}

void Preferences::Save() {
  auto& store = Global<PreferenceStore>();
  if (!store.isChanged) return;
  try {
    Files().WriteAtomically({{Path(), store.values.Dump()}});
    // Cleared only after the write has succeeded, so a failure leaves the change pending for the
    // next frame.
    store.isChanged = false;
  } catch (const std::exception& error) {
    Logger::Error(std::string("Can't save the preferences: ") + error.what());
  }
}

}  // namespace engine
