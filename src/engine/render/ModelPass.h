#pragma once

#include <unordered_map>

#include "engine/render/FieldFrame.h"
#include "engine/render/Gl.h"

namespace engine {

/// Draws models: one call for all instances of a model, and one for all scenery.
class ModelPass {
 public:
  ModelPass();

  /// Hands over what the draws below use. `outlineWidth` is in model units, and 0 for no outlines.
  void Prepare(std::span<const ModelInstance> models, std::span<const Mat4> parts, const View& view,
               const Atmosphere& atmosphere, float outlineWidth);
  void DrawOpaque();
  void DrawTranslucent();
  void DrawScenery(const std::vector<std::shared_ptr<const Mesh>>& pieces, bool outlined);

 private:
  /// A mesh in GL's buffers; the indices of its outline come last.
  struct Buffers {
    void Fill(std::span<const Mesh* const> meshes);

    gl::VertexArray array;
    gl::Buffer vertices, indices{GL_ELEMENT_ARRAY_BUFFER};
    int plainCount = 0, outlinedCount = 0;
    std::weak_ptr<const ModelData> source;
  };

  void UploadParts(std::span<const Mat4> parts);
  const Buffers& BuffersOf(const ModelFile& model);
  void DrawModels(bool opaque);
  void Draw(const Buffers& buffers, bool outlined, std::size_t firstInstance, std::size_t count);

  gl::Program program;
  gl::Name partTexture{glGenTextures, glDeleteTextures};
  gl::Buffer instanceBuffer;
  /// Sorted into runs that can be drawn together; the last stands for the scenery.
  std::vector<ModelInstance> instances;
  std::vector<Vec4> partRows;
  bool hasOutlines = false;
  std::size_t unflushedIndices = 0;
  std::unordered_map<const ModelData*, Buffers> byModel;
  Buffers scenery;
  std::vector<std::shared_ptr<const Mesh>> sceneryPieces;
};

/// A colour mixed towards its own brightness.
Color Greyed(Color color, float amount);

}  // namespace engine
