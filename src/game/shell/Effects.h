#pragma once

#include "game/Game.h"

namespace game {

/// Fixed little animations for panels and labels.
struct CustomAnimation {
  /// A quick squeeze.
  static void PlayScale1(AnyNode target);
  /// A faint wobble.
  static void PlayScale2(AnyNode target);
  /// Doubles and comes back.
  static void PlayScale3(AnyNode target);
  /// Pops up, stays for 1.5 s and shrinks away.
  static void PlayScale4(AnyNode target);
  /// Bursts in, stays for 0.75 s and folds flat.
  static void PlayScale5(AnyNode target);
  /// Shakes from side to side.
  static void PlayRotate(AnyNode target);
};

/// Turns the picture of the camera on its node grey, while it is enabled.
class ImageEffectGrey final : public Component {
 public:
  void Bind(Binder& bind) override { BIND_PROPERTIES(grayScaleAmount); }
  void OnLateFrame() override;
  void OnDisabled() override { Apply(0); }

  /// From 0, full colour, to 1.
  float grayScaleAmount = 1;

 private:
  void Apply(float amount);
};

struct UITools {
  /// A copy of the layout at that path, named by it, in its authored place in the world; null when there is none.
  static Ref<Node> CreateUiItem(const std::string& path, const Ref<Node>& parent);
};

/// Runs delayed actions for code that has no component. Those still waiting go with the scene.
class DelayInvoker final : public Component {
 public:
  static Ref<DelayInvoker> Instance();
  void Invoke(Action action, float delay) { After(delay, std::move(action)); }

 private:
  static inline Ref<DelayInvoker> instance;
};

/// Fits the main camera to the width of the screen.
class Resolution final : public Component {
 public:
  void OnCreated() override { Instance = this; }
  float GetPosY() const { return GetNode().Position().y; }
  void InitScale();

  static inline Ref<Resolution> Instance;
};

/// A developer's probe: it measures its rectangle as the mini-map of a map of fixed size.
class TestTouch final : public Component {
 public:
  void OnCreated() override { miniMapSize = GetNode().Size(); }

  Vec3 mapSize{10, 0.01F, 10};
  Vec2 miniMapSize{0};
};

}  // namespace game
