#include "game/shell/LanguageManager.h"

#include "game/player/records/RecordManager.h"
#include "game/shell/ApplicationManager.h"
#include "game/shell/ResourceManager.h"
#include "game/tables/PlayerTables.h"

namespace game {
namespace {

RESET_EACH_RUN(LanguageManager::CurrentLanguage, LanguageManager::IsInit);

const Saved<std::string> kStoredLanguage{"GameSettingData", "GameLanguage"};

LanguageType LanguageFor(DeviceLanguage device) {
  switch (device) {
    case DeviceLanguage::ChineseTraditional: return LanguageType::Fanti;
    case DeviceLanguage::Chinese:
    case DeviceLanguage::ChineseSimplified: return LanguageType::Chinese;
    case DeviceLanguage::Korean: return LanguageType::Korean;
    case DeviceLanguage::Japanese: return LanguageType::Japanese;
    default: return LanguageType::English;
  }
}

/// The text packs that there are, and those loaded for the chosen language.
struct TextPacks {
  DeviceLanguage defaultLanguage = DeviceLanguage::ChineseSimplified;
  List<std::string> languages, modules;
  std::map<std::string, Json> loaded;

  bool Has(const std::string& module, const std::string& row) const {
    return loaded.contains(module) && loaded.at(module).Has(row);
  }
};

struct TextAddress {
  std::string module, row;
};

std::optional<TextAddress> ChangeKey2ModuleID(const std::string& key) {
  const auto slash = key.rfind('/');
  if (slash != std::string::npos) return TextAddress{Replace(key.substr(0, slash), "/", "_"), key.substr(slash + 1)};
  Logger::Error("多语言key格式错误 ：" + key);
  return std::nullopt;
}

Json ReadPackFile(const std::string& name) {
  return Json::Parse(ResourceManager::ReadTextFile("Data/Language/" + name));
}

}  // namespace

void LanguageManager::Init() {
  const auto stored = TryParseEnum<LanguageType>(kStoredLanguage.Get());
  if (stored && *stored != LanguageType::ID && MembersOf<LanguageType>().Contains(*stored)) {
    CurrentLanguage = *stored;
    return;
  }
  IsInit = true;
  Logger::Info(Str("当前语言: ", GetDevice().language));
  CurrentLanguage = LanguageFor(GetDevice().language);
}

const std::string& LanguageManager::GetTxt(LanguageKey key, LanguageType defaultlag) {
  return DataLanguage::Row(key)[defaultlag == LanguageType::ID ? CurrentLanguage : defaultlag];
}

const std::string& LanguageManager::GetTxt(const std::string& key) { return GetTxt(ParseEnum<LanguageKey>(key)); }

std::string LanguageManager::GetUnlockLvText(int lv) {
  const auto row = DataConfigLevelG::Row(lv);
  return Replace(GetTxt(row[ConfigLevelGType::Rank] + "Unlock"), "#", row[ConfigLevelGType::RealLevel]);
}

void LanguageManager::LoadConfig() {
  const Json config = ReadPackFile("LanguageConfig");
  auto& packs = Global<TextPacks>();
  packs.defaultLanguage = ParseEnum<DeviceLanguage>(config["DefaultLanguage"].Text());
  packs.languages = Split(config["languageFields"].Text(), '|');
  packs.modules = Split(config["Module"].Text(), '|');
}

void LanguageManager::SetLanguage(DeviceLanguage lang) {
  auto& packs = Global<TextPacks>();
  if (!packs.languages.Contains(NameOf(lang))) lang = packs.defaultLanguage;
  packs.loaded.clear();
  for (const auto& module : packs.modules) packs.loaded[module] = ReadPackFile(Str("LangData_", lang, "_", module));
  EventBus::Dispatch(LanguageEventEnum::LanguageChange, {lang});
}

std::string LanguageManager::GetContent(const std::string& module, const std::string& contentID,
                                        const List<std::string>& parameters) {
  Init();
  const auto& packs = Global<TextPacks>();
  if (!packs.Has(module, contentID)) {
    Logger::Error(Str("Dont find language moduleName:->", module, "<- contentID: ->", contentID, "<-"));
    return Str("Dont find language : ->", contentID, "<-");
  }
  std::string text = packs.loaded.at(module)[contentID]["value"].Text();
  for (int index = 0; index < parameters.Count(); ++index)
    text = Replace(text, Str("{", index, "}"), parameters[index]);
  return ApplicationManager::isDeveloping() ? Str("[", text, "]") : text;
}

std::string LanguageManager::GetContentByKey(const std::string& key, const List<std::string>& parameters) {
  if (key.empty()) return "Error : key is null";
  const auto address = ChangeKey2ModuleID(key);
  return address ? GetContent(address->module, address->row, parameters) : "Error : format is error！";
}

bool LanguageManager::HaveKey(const std::string& key) {
  const auto address = ChangeKey2ModuleID(key);
  return address && Global<TextPacks>().Has(address->module, address->row);
}

}  // namespace game
