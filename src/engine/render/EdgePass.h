#pragma once

#include <optional>

#include "engine/render/Gl.h"

namespace engine {

/// Smooths the steps along the edges of a picture of the field as it copies it to the screen. It costs a software
/// rasteriser about one pass over the screen, where multisampling doubles the cost of everything drawn.
class EdgePass {
 public:
  EdgePass();

  /// Binds a picture of that size, with a depth buffer, to draw the field into.
  void BindTarget(Vec2 pixelSize);
  /// Copies the picture to the lower left corner of `screen`, which is left bound, and leaves blending off.
  void CopyTo(GLuint screen) const;

 private:
  gl::Program program;
  gl::VertexArray noVertices;
  std::optional<gl::TextureTarget> picture;
};

}  // namespace engine
