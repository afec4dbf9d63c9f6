/*
 * Batches the field's blended quads. Prepare sorts pointers to them, copies their corners into one
 * vertex buffer in that order and notes a run wherever layer or texture changes. Draw then issues
 * the runs of one layer, so Prepare must come first, and Draw may follow for each layer in turn.
 * Draw needs only the runs and the buffers, not the quads themselves.
 */
#include "engine/render/QuadPass.h"

#include <bit>

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;
constexpr int kMostTextureChanges = 12;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 projection;
out vec2 place;
out vec4 shade;

void main() {
  place = uv;
  shade = color;
  gl_Position = projection * vec4(position, 1.0);
})";

constexpr const char* kFragmentShader = R"(
in vec2 place;
in vec4 shade;
uniform sampler2D picture;
uniform float grey;
out vec4 pixel;

void main() {
  vec4 color = texture(picture, place) * shade;
  pixel = vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), grey), color.a);
})";

}  // namespace

void SortQuads(std::vector<const Quad*>& quads) {
  std::ranges::stable_sort(quads, {}, [](const Quad* quad) { return std::pair(quad->layer, quad->order); });
  int changes = 0;
  // Counts neighbours with different textures: A, B, A, B makes 3 changes.
  for (std::size_t at = 1; at < quads.size(); ++at) changes += quads[at]->texture != quads[at - 1]->texture ? 1 : 0;
  if (changes <= kMostTextureChanges) return;
  // Within a group, backing quads come first because false sorts before true; the rest are
  // gathered by texture.
  std::ranges::stable_sort(quads, {}, [](const Quad* quad) {
    return std::tuple(quad->layer, quad->order, quad->group, !quad->isBacking, quad->texture);
  });
}

QuadPass::QuadPass() : program(kVertexShader, kFragmentShader) {
  // The vertex array records the attributes and the buffer bound when they are set, so both must
  // be bound first.
  array.Bind();
  vertexBuffer.Bind();
  gl::Attribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
}

void QuadPass::Prepare(std::span<const Quad> quads, const Mat4& projection, float grey) {
  sorted.clear();
  vertices.clear();
  runs.clear();
  for (const Quad& quad : quads) sorted.push_back(&quad);
  SortQuads(sorted);
  for (int index = 0; const Quad* quad : sorted) {
    if (runs.empty() || runs.back().layer != quad->layer || runs.back().texture != quad->texture) {
      runs.push_back({quad->layer, quad->texture, index, 0});
    }
    ++runs.back().count;
    ++index;
    vertices.insert(vertices.end(), quad->corners.begin(), quad->corners.end());
  }
  // GL stores the index buffer's binding in the vertex array, so the array is bound before
  // ReserveIndices can fill that buffer.
  array.Bind();
  ReserveIndices(quads.size());
  vertexBuffer.Fill(vertices);
  program.Use();
  program.Set("projection", projection);
  program.Set("grey", grey);
}

void QuadPass::ReserveIndices(std::size_t quadCount) {
  if (quadCount <= indexedQuads) return;
  // Rounds up to a power of two, as 5 to 8, so that a slowly growing count seldom refills the
  // buffer. It never shrinks. The indices depend only on the count: 0, 1, 2, 0, 2, 3, then the
  // same plus 4.
  indexedQuads = std::bit_ceil(quadCount);
  std::vector<std::uint32_t> indices;
  for (std::uint32_t first = 0; first < 4 * indexedQuads; first += 4) {
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  indexBuffer.Fill(indices, GL_STATIC_DRAW);
}

void QuadPass::Draw(QuadLayer layer) {
  program.Use();
  array.Bind();
  for (const Run& run : runs) {
    if (run.layer != layer) continue;
    glBindTexture(GL_TEXTURE_2D, run.texture);
    // The offset is in bytes: a run starting at quad 3 skips 18 indices, or 72 bytes.
    gl::DrawElements(GL_UNSIGNED_INT, run.count * kIndicesPerQuad,
                     sizeof(std::uint32_t) * static_cast<std::size_t>(run.firstQuad * kIndicesPerQuad));
  }
}

}  // namespace engine
