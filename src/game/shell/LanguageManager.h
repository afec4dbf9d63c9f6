#pragma once

#include "game/tables/LanguageTable.h"

namespace game {

NAMED_ENUM(LanguageEventEnum, LanguageChange);

/// The texts that follow the player's language, which is chosen once at each start.
struct LanguageManager {
  static void Init();
  /// `ID` stands for the current language.
  static const std::string& GetTxt(LanguageKey key, LanguageType defaultlag = LanguageType::ID);
  static const std::string& GetTxt(const std::string& key);
  static std::string GetUnlockLvText(int lv);

  // Text packs: a file for each language and module, apart from the language table. See docs/shell.md.
  static void LoadConfig();
  static void SetLanguage(DeviceLanguage lang);
  static std::string GetContent(const std::string& module, const std::string& contentID,
                                const List<std::string>& parameters = {});
  static std::string GetContent(const std::string& contentID) { return GetContent("default", contentID); }
  /// The key "a/b/c" is the row "c" of the module "a_b".
  static std::string GetContentByKey(const std::string& key, const List<std::string>& parameters = {});
  static bool HaveKey(const std::string& key);

  static inline LanguageType CurrentLanguage = LanguageType::Chinese;
  /// Set once the language has been taken from the device.
  static inline bool IsInit = false;
};

}  // namespace game
