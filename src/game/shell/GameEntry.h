#pragma once

#include "game/Game.h"

namespace game {

enum class CharacterProfession;

/// The object that lasts the whole run: it starts the services, keeps the server's time, ticks once a second and
/// changes scenes. It is also where windows look up shared icons, names and colours.
class GameEntry final : public Component {
 public:
  static void Init();
  /// Switches through the loading scene; the names are `ApplicationManager`'s.
  static void ChangeScene(const std::string& sceneName);

  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  /// Asks the server for its time; with `isrecover`, the reply applies the rules for time spent away.
  void GetTime(bool isrecover);
  static void CheckOfflineTime(bool isrecover);
  void AppQuitHandle() const;
  static void LoginCheck();

  /// Starts the tick, which lasts until the next pass through the loading scene.
  void InitData();
  void UpdatePerSecond();
  static void CheckNetwork();

  // Attribution of the install
  static void InitSDK();
  void TrackingRegist();
  void GetTrackingData(const std::string& deviceId);

  // Between hero numbers and the positions of their rows
  static int ConvertHeroConfigKey(int profession);
  static int ConvertProfession(int heroKey);

  static Sprite GetHeroIcon(CharacterProfession hero);
  static Sprite GetHeroWindowIcon(CharacterProfession hero);
  static Sprite GetDebrisIcon(CharacterProfession hero);
  /// The head of a follower or a hero.
  static Sprite GetSoldierIcon(CharacterProfession profession);
  static Sprite GetHeroQualityBg(int quality);
  static Sprite GetHeroIconBg(int quality);
  static Sprite GetQualityBg(const std::string& quality);
  static Sprite GetBattleHeroBG(int stage);
  static Sprite GetStar(int stars);
  static Sprite GetStarBG(int stars);
  /// By the position of the item's row.
  static Sprite getItemIcon(int position);

  // An item key is the value of a `UserDataKey`. An unknown key or quality changes nothing.
  static void SetItemIcon(int itemKey, const Ref<Image>& image);
  static void SetEquipIconAndBg(const std::string& equipKey, const Ref<Image>& frame, const Ref<Image>& icon);
  /// Any of the widgets may be null.
  static void SetHeroIcon(CharacterProfession hero, const Ref<Image>& frame, const Ref<Image>& background,
                          const Ref<Image>& icon, const Ref<Text>& name = {}, const Ref<Text>& level = {});
  static void SetItemNameColor(const Ref<Text>& text, int quality);
  static void SetHeroNameColor(const Ref<Text>& text, int quality);

  static std::string GetItemName(int itemKey);
  static std::string GetNameStage(int quality);
  static std::string GetModelName(int skin);
  /// Whether the screen is a tall one.
  static bool GetFullWindow();

  static inline Ref<GameEntry> Instance;
  /// Only one button is held at a time.
  static inline bool isButtonDown = false;

 private:
  void AcceptServerTime(double serverMilliseconds, bool isrecover);
  void RetryGetTime(const std::string& reply);
  void CountOnlineSecond();
  void ReportOnlineTime();

  /// The online seconds not yet reported, and those of the whole run.
  int currentTime = 0;
  int totalTime = 0;
  /// The day for which the daily resets last ran.
  std::string refreshDay;
  std::optional<TimerId> tick;
};

}  // namespace game
