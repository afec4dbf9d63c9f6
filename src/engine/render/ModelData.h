#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Clip.h"
#include "engine/render/Mesh.h"

namespace engine {

/// A rigid piece of a model. It comes after its parent.
struct ModelPart {
  std::string name;
  int parent = -1;
  Vec3 pivot{0};
};

/// What a model file describes; see docs/models.md.
struct ModelData {
  static constexpr int kMostParts = 24;

  /// A model file, or the first model of a template, read once a run. Null, and reported, when it is missing.
  static std::shared_ptr<const ModelData> Load(const std::string& path);
  /// Throws "file:line: reason".
  static std::shared_ptr<const ModelData> Read(const Element& root);

  const Clip* FindClip(std::string_view name) const;

  Mesh mesh;
  List<ModelPart> parts{{"root"}};
  List<Clip> clips;
  /// The blob's radii along x and z.
  Vec2 shadow{0};
  /// Models are drawn in the order in which they were read.
  int serial = 0;
};

}  // namespace engine
