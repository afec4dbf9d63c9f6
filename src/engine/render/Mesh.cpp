/*
 * Composes transforms and merges one mesh into another, baking the transform into the copied
 * vertices.
 */
#include "engine/render/Mesh.h"

namespace engine {

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
  const glm::mat3 turn = glm::mat3_cast(rotation);
  return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

float LargestScale(const Mat4& transform) {
  return std::max({Length(Vec3(transform[0])), Length(Vec3(transform[1])), Length(Vec3(transform[2]))});
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  // Taken before the vertices are added, since NextIndex grows with them.
  const std::uint32_t first = NextIndex();
  for (MeshVertex vertex : other.vertices) {
    vertex.position = transform * Vec4(vertex.position, 1);
    // The 0 keeps the translation out. The length is put back because an outline vertex stores how
    // far it moves in its normal.
    vertex.normal = Normalized(Vec3(transform * Vec4(vertex.normal, 0))) * Length(vertex.normal);
    vertex.part = 0;
    Add(vertex);
  }
  for (const std::uint32_t index : other.indices) indices.push_back(first + index);
  for (const std::uint32_t index : other.outlineIndices) outlineIndices.push_back(first + index);
}

}  // namespace engine
