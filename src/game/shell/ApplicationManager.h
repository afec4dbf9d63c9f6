#pragma once

#include "game/Game.h"

namespace game {

NAMED_ENUM(AppMode, Developing, Release);

/// The hub of what belongs to no scene: scene names, the mode, the quality setting, and the chains through which plain
/// services hear of frames and of the app's life.
class ApplicationManager final : public Component {
 public:
  static constexpr const char* MainScene = "MainScene";
  static constexpr const char* GameScene = "GameScene";
  static constexpr const char* LevelScene = "LevelScene";
  static constexpr const char* LoadingScene = "LoadingScene";
  static constexpr const char* TutorialScene = "TutorialScene";
  static constexpr const char* SoldiersScene = "SoldiersScene";
  static constexpr const char* BattleScene = "BattleScene";
  static constexpr const char* DefenseScene = "DefenseScene";
  static constexpr const char* MeleeScene = "MeleeScene";

  static void Init();
  /// Null before `Init`.
  static Ref<ApplicationManager> Instance();
  static void SetInstance(const Ref<ApplicationManager>& hub) { instance = hub; }

  static bool isLevelScene() { return Scenes::ActiveName() == LevelScene; }
  static bool isMainScene() { return Scenes::ActiveName() == MainScene; }
  static bool isGameScene() { return Scenes::ActiveName() == GameScene; }
  static bool isMeleeScene() { return Scenes::ActiveName() == MeleeScene; }
  static bool isTutorialScene() { return Scenes::ActiveName() == TutorialScene; }
  static bool isRelease() { return appMode == AppMode::Release; }
  static bool isDeveloping() { return appMode == AppMode::Developing; }

  /// Applies the stored graphics quality.
  static void SetQuality();
  static void CopyText(const std::string& text);
  static void ExitGame();

  void OnFrame() override { s_OnApplicationUpdate(); }
  void OnPhysicsStep() override { s_OnApplicationFixedUpdate(); }
  void OnAppPause(bool paused) override { s_OnApplicationPause(paused); }
  void OnAppFocus(bool focused) override { s_OnApplicationFocus(focused); }
  void OnAppQuit() override { s_OnApplicationQuit(); }

  /// The scene that the loading scene loads next, and after that the current one.
  static inline std::string SceneName = MainScene;
  static inline AppMode appMode = AppMode::Release;

  static inline Event<> s_OnApplicationUpdate, s_OnApplicationLateUpdate, s_OnApplicationFixedUpdate;
  static inline Event<bool> s_OnApplicationPause, s_OnApplicationFocus;
  static inline Event<> s_OnApplicationQuit;

 private:
  static inline Ref<ApplicationManager> instance;
};

}  // namespace game
