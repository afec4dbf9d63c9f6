/*
 * Covers a scene change by fading a full-screen image and a logo together. The public calls start
 * routines that share Fade, which drives the opacity along m_animCurve, forwards to cover and
 * flipped to reveal. m_isTransition is the common lock: it is set while a fade runs, and the calls
 * start no second routine meanwhile. LoadSceneIn leaves the veil up, and LoadSceneOut relies on
 * the opacity it finds.
 */
#include "game/shell/scenes/TransitionManager.h"

namespace game {
namespace {

constexpr float kLogoLag = 0.05F;
constexpr float kWaitAfterLoad = 0.1F;

}  // namespace

REGISTER_COMPONENT(TransitionManager);

void TransitionManager::Bind(Binder& bind) {
  SingletonComponent::Bind(bind);
  BIND_FIELDS(m_transImage, m_transLogoImage);
  BIND_PROPERTIES(m_defaultTransDuration, m_defaultEffectColor);
}

void TransitionManager::LoadSceneIn(const std::string& sceneName, Sprite sprite) {
  SetVeil(sprite);
  if (!m_isTransition) StartRoutine(TransitionAction(sceneName));
}

void TransitionManager::LoadSceneOut(const std::string& sceneName) {
  if (!m_isTransition) StartRoutine(TransitionActionOut(sceneName));
}

void TransitionManager::InScene(Sprite sprite) {
  SceneTransitionInit(Color());
  SetVeil(sprite);
  if (!m_isTransition) StartRoutine(TransitionActionInGame());
}

void TransitionManager::SceneTransitionInit(Color color) {
  SetFills(1);
  for (const auto& image : {m_transImage, m_transLogoImage}) {
    image->SetColor(color.WithAlpha(0));
    image->SetActive(true);
  }
}

// The logo takes the veil's colour and trails its opacity by kLogoLag: at 0.03 it is still at 0,
// at 1 it has 0.95.
void TransitionManager::SceneTransitionDirection(float lerp) {
  m_transImage->SetAlpha(lerp);
  m_transLogoImage->SetColor(m_transImage->GetColor().WithAlpha(std::max(lerp - kLogoLag, 0.0F)));
}

// Mirroring the times also turns their order round, so the keys are reversed to ascend again. Keys
// of 0 at time 0 and 1 at time 1 become 1 at time 0 and 0 at time 1.
Curve TransitionManager::FlipCurve(Curve curve) {
  for (Curve::Key& key : curve.keys) key.time = 1 - key.time;
  std::ranges::reverse(curve.keys);
  return curve;
}

// The name is taken by value, because the routine outlives the call and a reference could dangle
// by the time the scene loads.
Routine TransitionManager::TransitionAction(std::string sceneName) {
  m_transLogoImage->SetSprite("LoadingScene/loading_img_1");
  SceneTransitionInit(m_defaultEffectColor);
  co_await Fade(m_animCurve);
  Scenes::Load(sceneName);
}

Routine TransitionManager::TransitionActionOut(std::string sceneName) {
  Scenes::Load(sceneName);
  SetFills(1);
  // Set here already, as Fade would set it only after the wait, and another request could start in
  // between.
  m_isTransition = true;
  co_await Seconds(kWaitAfterLoad);
  co_await FadeOut();
}

Routine TransitionManager::TransitionActionInGame() {
  SceneTransitionInit(m_defaultEffectColor);
  co_await FadeOut();
}

Routine TransitionManager::Fade(Curve opacity) {
  m_isTransition = true;
  for (const float start = Time::Now(); Time::Now() - start < m_defaultTransDuration;) {
    SceneTransitionDirection(opacity.At((Time::Now() - start) / m_defaultTransDuration, Vec3(0)).x);
    co_await NextFrame();
  }
  m_isTransition = false;
}

Routine TransitionManager::FadeOut() {
  co_await Fade(FlipCurve(m_animCurve));
  // An empty fill hides both images whatever opacity the last frame left, so later users must call
  // SetFills(1) first.
  SetFills(0);
}

void TransitionManager::SetFills(float fill) {
  m_transImage->SetFill(fill);
  m_transLogoImage->SetFill(fill);
}

void TransitionManager::SetVeil(Sprite sprite) {
  m_transImage->SetSprite(sprite);
  m_transImage->solid = !sprite;
}

}  // namespace game
