#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "engine/ui/Sprite.h"

namespace engine {

NAMED_ENUM(ScaleMode, Expand, Shrink);

/// The top of a UI tree. It covers the screen, stands at the origin and has 100 design units to a world unit.
class Canvas final : public Component {
 public:
  static constexpr float kUnitsPerWorldUnit = 100;
  static inline const Vec2 kDesignSize{720, 1280};

  void Bind(Binder& bind) override;
  void OnCreated() override;

  /// The running canvases, from back to front.
  static List<Ref<Canvas>> All();

  float PixelsPerUnit() const;
  /// Screen points are pixels from the lower left corner.
  Vec2 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec2 screen) const;

  /// Higher ones draw later. The HUD and lobby use 0, windows 100.
  int sortOrder = 0;
  ScaleMode scaleMode = ScaleMode::Expand;
  /// A picture that windows on this canvas spread over the whole screen. It is rasterised at that size on a frame with
  /// nothing new to draw, so that the first such window need not wait for it.
  Sprite warmCover;
};

/// Draws and hit-tests its subtree at a sort order of its own, as if it were a canvas, unclipped.
class SortOverride final : public Component {
 public:
  void Bind(Binder& bind) override;

  int sortOrder = 0;
};

/// Fades its subtree as one, and can let the pointer through it.
class AlphaGroup final : public Component {
 public:
  void Bind(Binder& bind) override;

  float Alpha() const { return opacity; }
  void SetAlpha(float value) { opacity = Clamp01(value); }

  bool blocksInput = true;

 private:
  float opacity = 1;
};

/// While enabled, cuts its subtree to its rectangle, for drawing and for the pointer.
class ClipMask final : public Component {};

/// A component that sizes its node to its content, or places its children.
class Arranger {
 public:
  virtual void Arrange() = 0;

 protected:
  ~Arranger() = default;
};

/// Arranges a subtree now, children first. Every running canvas is arranged at the end of each frame.
void RebuildLayout(AnyNode root);

}  // namespace engine
