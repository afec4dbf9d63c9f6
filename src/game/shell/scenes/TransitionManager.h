#pragma once

#include "engine/anim/Clip.h"
#include "game/shell/Singleton.h"

namespace game {

/// A white veil with the logo, above everything, for a scene change that skips the loading scene. It is
/// assets/UI/Common/Transition.xml. A request made while a fade runs is dropped.
class TransitionManager final : public SingletonComponent<TransitionManager> {
 public:
  void Bind(Binder& bind) override;

  /// Fades in, then loads the scene.
  void LoadSceneIn(const std::string& sceneName, Sprite sprite);
  /// Loads the scene, then fades out.
  void LoadSceneOut(const std::string& sceneName);
  /// Fades out over the current scene.
  void InScene(Sprite sprite);

  void SceneTransitionInit(Color color);
  void SceneTransitionDirection(float lerp);
  void SceneTransitionEnd() { SetFills(1); }
  /// The curve played backwards, for times from 0 to 1.
  static Curve FlipCurve(Curve curve);

 private:
  Routine TransitionAction(std::string sceneName);
  Routine TransitionActionOut(std::string sceneName);
  Routine TransitionActionInGame();
  Routine Fade(Curve opacity);
  Routine FadeOut();
  void SetFills(float fill);
  void SetVeil(Sprite sprite);

  Ref<Image> m_transImage, m_transLogoImage;
  float m_defaultTransDuration = 0.03F;
  Color m_defaultEffectColor;
  /// The veil's opacity over a fade in.
  Curve m_animCurve{.keys = {{0, Vec3(0)}, {1, Vec3(1)}}, .isLinear = true};
  bool m_isTransition = false;
};

}  // namespace game
