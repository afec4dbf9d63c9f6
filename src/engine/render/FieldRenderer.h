#pragma once

#include <memory>

#include "engine/core/Math.h"

namespace engine {

class Atlas;
struct Portrait;
struct ScreenArea;

/// Draws what the main camera sees. It may outlive a run, but not the GL context.
class FieldRenderer {
 public:
  explicit FieldRenderer(Atlas& atlas);
  ~FieldRenderer();

  /// Fills the bound framebuffer, which has that size and a depth buffer, and leaves any other GL state changed.
  /// Without a camera it touches nothing and gives false.
  bool Draw(Vec2 pixelSize);
  /// Draws one model over that area of the bound framebuffer, with the renderer that exists now.
  static void DrawPortrait(const Portrait& portrait, const ScreenArea& area);

 private:
  struct Passes;
  std::unique_ptr<Passes> passes;
  static inline FieldRenderer* current = nullptr;
};

}  // namespace engine
