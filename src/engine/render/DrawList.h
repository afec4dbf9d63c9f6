#pragma once

#include <array>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Painter.h"

namespace engine {

/// A frame's UI as triangles in screen pixels, gathered first and then drawn in as few and as cheap calls as can be.
class DrawList {
 public:
  struct Corner {
    Vec2 position, uv;
  };
  /// Premultiplied.
  using Tint = std::array<std::uint8_t, 4>;

  DrawList();

  /// Drivers finish compiling a shader when it first draws: this has them do so now, not when a window opens.
  void WarmUp(Atlas& atlas);

  void Begin(Vec2 screenPixels);
  Vec2 ScreenSize() const { return screen; }
  /// A convex polygon; `isUprightBox` promises that it fills its bounds.
  void Add(std::span<const Corner> polygon, const AtlasRegion& picture, Tint tint, bool isUprightBox);
  void AddCustom(const ScreenArea& area, std::function<void(const ScreenArea&)> draw);
  /// Drops all that lies under an opaque cover of the whole screen, and tells whether there is one.
  /// The atlas must have been uploaded.
  bool DropCovered();
  void Draw();

 private:
  struct Vertex {
    Corner corner;
    Tint tint;
  };
  struct Batch {
    unsigned texture = 0;
    int first = 0, count = 0;
    /// Set for a large polygon, which has a batch to itself so that it can be drawn the cheapest way.
    const AtlasRegion* large = nullptr;
    bool hasOpaqueTint = false, spansScreen = false, isTexelExact = false;
    std::function<void()> custom;

    bool IsOpaque() const { return large != nullptr && large->isOpaque && hasOpaqueTint; }
  };

  void ResetState() const;
  void DrawBatch(const Batch& batch) const;

  gl::Program filtered, exact, flat;
  gl::VertexArray layout;
  gl::Buffer buffer;
  Vec2 screen{1};
  std::vector<Vertex> vertices;
  std::vector<Batch> batches;
};

}  // namespace engine
