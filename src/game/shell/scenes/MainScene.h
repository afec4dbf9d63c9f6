#pragma once

#include "game/Game.h"

namespace game {

/// The boot scene: it logs the player in, fills a bar and gives way to the lobby.
class MainScene final : public Component {
 public:
  void Bind(Binder& bind) override;
  void OnCreated() override { Instance = this; }
  void OnFirstRun() override;

  void Login();
  void ShowLoginError(int code);
  /// Lets the bar run up to `end`, by `add` in each frame.
  void ToProgress(float end, float add);
  void OnClickAgeTips();

  // Steps of a boot that waits for the network. The game starts without them.
  void CheckVersionUpdate();
  void ShowPrivacyWindow();
  void LoadServerUrl();
  void RequestGameState();
  void GetUserData(const std::string& recordName);
  void ABTest();
  Routine PreLoadData();
  Routine LoadCSV();
  static void InitNetData(const std::string& name, const std::string& text);
  static void PrintByteArray(const List<std::uint8_t>& bytes);

  static inline Ref<MainScene> Instance;
  bool isLoadCsv = false;
  bool ABTestEnd = false;
  int loadCount = 0;

 private:
  void FitCanvas();
  Routine LoadingText();
  Routine UpdateProgress();
  Routine LoadUserData();
  Routine LoadScene();
  void OfferUpdate(const std::string& url);

  Ref<Image> loadingLoadingProgress;
  Ref<Text> loadinText, loadinCSVText;
  float startTime = 0;
  float beginProgress = 0, endProgress = 0, addProgress = 0;
  RoutineHandle loadSceneCor;
};

/// `text` with none to three dots after it, by turns.
inline std::string WithDots(const std::string& text, int step) { return text + std::string(step % 4, '.'); }

}  // namespace game
