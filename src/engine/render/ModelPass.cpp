/*
 * Turns a frame's model instances and scenery into instanced GL draws with one shader program.
 * Prepare comes first: it sorts a copy of the instances, uploads them with the matrices of their
 * parts, and sets the uniforms. DrawModels then walks the sorted list run by run and hands each
 * run, with its model's buffers from BuffersOf, to Draw. Scenery goes through Draw too, as one
 * extra instance that Prepare puts at the end of the list.
 */
#include "engine/render/ModelPass.h"

#include "engine/render/ModelData.h"

namespace engine {
namespace {

// A part's transform is three texels of the part texture, which holds 256 parts a row.
constexpr int kTexelsPerRow = 3 * 256;

/// A software rasteriser fills pixels on other cores only after a flush, while this one goes on with the vertices.
constexpr std::size_t kIndicesPerFlush = 40000;

// Part 300 starts at texel 132 of row 1, since 300 & 255 is 44 and a part takes three texels. The
// texels are the matrix's rows, so the vector stands on the left of the product. Colours leave
// multiplied by alpha; a cover of 0 leaves alpha at 0, which under premultiplied blending adds
// light and hides nothing.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec4 marks;  // part, skin, glow, outline
layout(location = 4) in vec4 skin;
layout(location = 5) in vec4 tint;
layout(location = 6) in vec3 instance;  // first part, alpha, cover
uniform highp sampler2D parts;
uniform mat4 projection;
uniform vec4 clearBox;
uniform float outlineWidth;
uniform float grey;
uniform vec3 sunlight;
uniform vec3 skylight;
out vec4 shade;
out vec2 outside;

const vec3 kSun = vec3(-0.40, 0.74, -0.54);

void main() {
  int part = int(instance.x + marks.x * 255.0 + 0.5);
  ivec2 texel = ivec2((part & 255) * 3, part >> 8);
  mat3x4 pose = mat3x4(texelFetch(parts, texel, 0), texelFetch(parts, texel + ivec2(1, 0), 0),
                       texelFetch(parts, texel + ivec2(2, 0), 0));
  vec3 world = vec4(position + normal * (marks.w * outlineWidth), 1.0) * pose;
  vec3 facing = vec4(normal, 0.0) * pose;
  float sun = smoothstep(-0.5, 0.9, dot(facing, kSun) * inversesqrt(dot(facing, facing) + 1e-12));
  vec3 light = mix(mix(skylight, sunlight, sun), vec3(1.0), marks.z);
  vec3 lit = mix(color.rgb, skin.rgb * marks.y, skin.a * sign(marks.y)) * light;
  lit = mix(lit, tint.rgb, tint.a * (1.0 - 0.6 * marks.w));
  lit = mix(lit, vec3(dot(lit, vec3(0.299, 0.587, 0.114))), grey);
  shade = vec4(lit, instance.z) * (instance.y * color.a);
  outside = abs(world.xz - clearBox.xy) - clearBox.zw;
  gl_Position = projection * vec4(world, 1.0);
})";

// Fog grows from the edge of the clear box to full strength half a unit beyond. It is multiplied
// by the shade's alpha because the shade's colour already is.
constexpr const char* kFragmentShader = R"(
in vec4 shade;
in vec2 outside;
uniform vec4 fog;
out vec4 pixel;

void main() {
  float depth = clamp(max(outside.x, outside.y) * 2.0, 0.0, 1.0);
  pixel = vec4(mix(shade.rgb, fog.rgb * shade.a, fog.a * depth), shade.a);
})";

}  // namespace

// The weights are those of the vertex shader, so that fog greyed here matches models greyed there.
// Pure red at 0.5 becomes about (0.65, 0.15, 0.15).
Color Greyed(Color color, float amount) {
  const float brightness = color.r * 0.299F + color.g * 0.587F + color.b * 0.114F;
  return Lerp(color, Color{brightness, brightness, brightness, color.a}, amount);
}

void ModelPass::Buffers::Fill(std::span<const Mesh* const> meshes) {
  std::vector<MeshVertex> allVertices;
  std::vector<std::uint32_t> plain, outline;
  for (const Mesh* mesh : meshes) {
    // Indices count from the start of their own mesh: after a mesh of 100 vertices, index 5 of the
    // next becomes 105.
    const auto first = static_cast<std::uint32_t>(allVertices.size());
    allVertices.insert(allVertices.end(), mesh->vertices.begin(), mesh->vertices.end());
    for (const std::uint32_t index : mesh->indices) plain.push_back(first + index);
    for (const std::uint32_t index : mesh->outlineIndices) outline.push_back(first + index);
  }
  plainCount = static_cast<int>(plain.size());
  plain.insert(plain.end(), outline.begin(), outline.end());
  outlinedCount = static_cast<int>(plain.size());
  // GL keeps the element buffer's binding in the bound vertex array, so the array is bound before
  // the indices are filled.
  array.Bind();
  indices.Fill(plain, GL_STATIC_DRAW);
  vertices.Fill(allVertices, GL_STATIC_DRAW);
  gl::Attribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
  gl::Attribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
  gl::Attribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, part));
}

ModelPass::ModelPass() : program(kVertexShader, kFragmentShader) {
  glBindTexture(GL_TEXTURE_2D, partTexture.Id());
  // GL's default minifying filter wants mipmaps; with the single level uploaded here the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

void ModelPass::Prepare(std::span<const ModelInstance> models, std::span<const Mat4> parts, const View& view,
                        const Atmosphere& atmosphere, float outlineWidth) {
  // The keys are bare addresses, which a later model may reuse; dropping dead models' entries
  // keeps it from getting their buffers.
  std::erase_if(byModel, [](const auto& entry) { return entry.second.source.expired(); });
  instances.assign(models.begin(), models.end());
  // Opaque instances come first, then equal models lie together for DrawModels; ties keep the
  // caller's order.
  std::ranges::stable_sort(instances, {}, [](const ModelInstance& instance) {
    return std::pair(!instance.IsOpaque(), (*instance.model)->serial);
  });
  // Added after the sort so that it stays last. Its first part is the index just past the
  // caller's, where UploadParts puts an identity matrix.
  instances.push_back({.skin = {0, 0, 0, 0}, .tint = {0, 0, 0, 0}, .firstPart = static_cast<float>(parts.size())});
  instanceBuffer.Fill(instances);
  UploadParts(parts);
  hasOutlines = outlineWidth > 0;
  program.Use();
  program.Set("projection", view.Projection());
  program.Set("clearBox", Vec4(atmosphere.clearCenter, atmosphere.clearHalfSize));
  // The vertex shader greys a model before the fog is mixed in, so the fog has to arrive grey.
  program.Set("fog", ToVec4(Greyed(atmosphere.fog, atmosphere.grey)));
  program.Set("grey", atmosphere.grey);
  program.Set("sunlight", Vec3(ToVec4(atmosphere.sunlight)));
  program.Set("skylight", Vec3(ToVec4(atmosphere.skylight)));
  program.Set("outlineWidth", outlineWidth);
}

void ModelPass::UploadParts(std::span<const Mat4> parts) {
  partRows.clear();
  const auto add = [this](const Mat4& part) {
    // A glm matrix is indexed by column first, so this gathers a row. The fourth row is dropped,
    // which suits affine matrices only.
    for (int row = 0; row < 3; ++row) partRows.emplace_back(part[0][row], part[1][row], part[2][row], part[3][row]);
  };
  std::ranges::for_each(parts, add);
  add(Mat4(1));
  // GL reads whole rows, so the list is padded: 300 parts and the identity make 903 texels, hence
  // 2 rows of 768.
  const std::size_t height = partRows.size() / kTexelsPerRow + 1;
  partRows.resize(height * kTexelsPerRow);
  glBindTexture(GL_TEXTURE_2D, partTexture.Id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kTexelsPerRow, static_cast<GLsizei>(height), 0, GL_RGBA, GL_FLOAT,
               partRows.data());
}

const ModelPass::Buffers& ModelPass::BuffersOf(const ModelFile& model) {
  const auto [entry, isNew] = byModel.try_emplace(model.get());
  if (isNew) {
    entry->second.source = model;
    entry->second.Fill(std::array{&model->mesh});
  }
  return entry->second;
}

void ModelPass::DrawOpaque() { DrawModels(true); }
void ModelPass::DrawTranslucent() { DrawModels(false); }

void ModelPass::DrawModels(bool opaque) {
  // Leaves out the scenery's entry. Prepare must have run, or there is no such entry to subtract.
  const std::size_t count = instances.size() - 1;
  for (std::size_t first = 0, end = 0; first < count; first = end) {
    const ModelInstance& lead = instances[first];
    // Cover is no sort key, so a change of it ends the run even within one model.
    while (end < count && *instances[end].model == *lead.model && instances[end].IsOpaque() == lead.IsOpaque() &&
           instances[end].cover == lead.cover)
      ++end;
    if (lead.IsOpaque() != opaque) continue;
    const Buffers& buffers = BuffersOf(*lead.model);
    if (opaque || lead.cover < 1) {
      Draw(buffers, opaque && hasOutlines, first, end - first);
      continue;
    }
    // A faded model shows only its nearest surface, as a pane of it: its depth goes first, and its colour only where
    // it is nearest, so that its inner parts and far walls stay hidden.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    Draw(buffers, false, first, end - first);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_FALSE);
    // The second pass meets the very depths that the first one wrote, and GL_LESS would reject
    // them all.
    glDepthFunc(GL_LEQUAL);
    Draw(buffers, false, first, end - first);
    glDepthFunc(GL_LESS);
  }
}

void ModelPass::DrawScenery(const std::vector<std::shared_ptr<const Mesh>>& pieces, bool outlined) {
  // Compares pointers, not contents. The kept copy also owns the meshes, so a new mesh cannot turn
  // up at an old address and pass for it.
  if (pieces != sceneryPieces) {
    sceneryPieces = pieces;
    std::vector<const Mesh*> meshes;
    meshes.reserve(pieces.size());
    for (const auto& piece : pieces) meshes.push_back(piece.get());
    scenery.Fill(meshes);
  }
  if (!pieces.empty()) Draw(scenery, outlined, instances.size() - 1, 1);
}

void ModelPass::Draw(const Buffers& buffers, bool outlined, std::size_t firstInstance, std::size_t count) {
  constexpr std::size_t kStride = sizeof(ModelInstance);
  program.Use();
  glBindTexture(GL_TEXTURE_2D, partTexture.Id());
  buffers.array.Bind();
  instanceBuffer.Bind();
  // The run's start goes into the attribute offsets, so they are set anew for each draw. The last
  // one reads three floats from `firstPart` on; alpha and cover must follow it directly.
  gl::Attribute(4, 4, GL_FLOAT, kStride, firstInstance * kStride + offsetof(ModelInstance, skin), 1);
  gl::Attribute(5, 4, GL_FLOAT, kStride, firstInstance * kStride + offsetof(ModelInstance, tint), 1);
  gl::Attribute(6, 3, GL_FLOAT, kStride, firstInstance * kStride + offsetof(ModelInstance, firstPart), 1);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  gl::DrawElements(GL_UNSIGNED_INT, outlined ? buffers.outlinedCount : buffers.plainCount, 0, static_cast<int>(count));
  glDisable(GL_CULL_FACE);
  // The tally runs on across draws: 9000 indices for 3 instances add 27000, and a second such draw
  // reaches 54000 and flushes.
  unflushedIndices += count * static_cast<std::size_t>(buffers.plainCount);
  if (unflushedIndices < kIndicesPerFlush) return;
  unflushedIndices = 0;
  glFlush();
}

}  // namespace engine
