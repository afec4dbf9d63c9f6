#pragma once

#include "engine/render/FieldFrame.h"
#include "engine/render/Gl.h"

namespace engine {

/// Puts the quads in the order of drawing, by layer and order. Equals keep their turn, unless that changes the texture
/// too often: then a group's quads still go together, in the order in which the groups were made.
void SortQuads(std::vector<const Quad*>& quads);

/// Draws the field's blended quads: one call for each run that shares a texture.
class QuadPass {
 public:
  QuadPass();

  void Prepare(std::span<const Quad> quads, const Mat4& projection, float grey);
  void Draw(QuadLayer layer);

 private:
  struct Run {
    QuadLayer layer;
    unsigned texture;
    int firstQuad, count;
  };

  void ReserveIndices(std::size_t quadCount);

  gl::Program program;
  gl::VertexArray array;
  gl::Buffer vertexBuffer, indexBuffer{GL_ELEMENT_ARRAY_BUFFER};
  std::size_t indexedQuads = 0;
  std::vector<const Quad*> sorted;
  std::vector<QuadVertex> vertices;
  std::vector<Run> runs;
};

}  // namespace engine
