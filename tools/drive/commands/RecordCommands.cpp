// The player's saved state.

#include "drive/Driver.h"
#include "game/player/records/RecordManager.h"

namespace drive {
namespace {

Json GetRecord(Driver&, Arguments& arguments) {
  const std::string record = arguments.Word(), key = arguments.Word();
  const SingleField* field = RecordManager::GetData(record).Find(key);
  // The value comes back as text whatever kind it was saved as; an absent field gives an empty
  // Json instead of a failure.
  return field != nullptr ? Json(field->GetString()) : Json();
}

Json SetRecord(Driver&, Arguments& arguments) {
  // The kind decides the type that is saved: "set Guid isRename bool true" stores a bool, while
  // kind "string" stores the rest of the line, spaces included.
  const std::string record = arguments.Word(), key = arguments.Word(), kind = arguments.Word();
  if (kind == "int") {
    RecordManager::SaveRecord(record, key, arguments.Int());
  } else if (kind == "float") {
    RecordManager::SaveRecord(record, key, arguments.Float());
  } else if (kind == "bool") {
    RecordManager::SaveRecord(record, key, ParseBool(arguments.Word()));
  } else if (kind == "string") {
    RecordManager::SaveRecord(record, key, arguments.Rest());
  } else {
    Fail("Expected int, float, bool or string, not \"" + kind + "\"");
  }
  return {};
}

}  // namespace

DRIVE_COMMAND("get", GetRecord);
DRIVE_COMMAND("set", SetRecord);

}  // namespace drive
