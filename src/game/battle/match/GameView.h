#pragma once

#include "game/Game.h"

namespace engine {
class Camera;
class Fog;
class Joystick;
}  // namespace engine

namespace game {

class FlageImage;
class HeroSkillBtn;
class HeroSkillInfo;

enum class Haptic { Light = 1, Medium, Strong };

/// The HUD of a battle scene, and the way to the scene's parents of units, teams and effects.
class GameView final : public Component {
 public:
  static inline Ref<GameView> Instance;

  void Bind(Binder& bind) override;
  void OnCreated() override;
  void OnFirstRun() override;

  // Every end of a match comes through one of these, and each acts once.
  void GameWin();
  /// `rank` is 0 for the first place.
  void GameLose(int rank, bool switchCamera);
  void HideView() { SetActive(false); }

  void ShowBattleInfo(const std::string& text);
  void ShowDamage(const Node& unit, float damage, bool isCrit);
  void ShowAddLife(const Node& unit, float life);
  void ShowSkillInfo(int skillID);
  void HideSkillInfo();
  static void PlayHaptic(Haptic type);
  /// From the middle of the canvas.
  Vec2 GetCanvasPos(Vec3 world) const;

  Ref<Node> fxParent, characterParent, teamParent;
  Ref<Node> rectCanvas;
  Ref<Camera> worldCamera;
  Ref<Fog> fogOfWarUnit;
  Ref<Joystick> joystick;
  Ref<Text> timeText;
  /// Team n takes entry n - 1.
  List<Ref<FlageImage>> flags;
  List<Ref<Node>> skillObj;
  Ref<Node> skillObjParent;
  Ref<HeroSkillBtn> heroSkillBtn;
  /// What the camera looks at when the match is over.
  Ref<Node> gameOverObj;
  bool isGameWin = false;
  bool isLose = false;

 private:
  void EndMatch(bool switchCamera);
  Ref<Node> TakeNumber(const std::string& path, const Node& unit);
  Ref<Node> battleInfoObj;
  Ref<Text> battleInfoText;
  Ref<Node> skillInfoPanel;
  Ref<HeroSkillInfo> heroSkillInfo;
};

/// Its children are the teams' start points.
class GameTeamPoint final : public Component {
 public:
  static inline Ref<GameTeamPoint> Instance;

  void OnCreated() override { Instance = this; }
};

/// One row of a display of the teams' power.
class FightingCapacityUI final : public Component {
 public:
  void Bind(Binder& bind) override;
  void SetFC(const std::string& name, const std::string& capacity, int teamIndex, float progress);

 private:
  Ref<Image> fcImage;
  Ref<Text> nameText, fcText;
  List<Sprite> fcImages;
};

}  // namespace game
