#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/Model.h"

namespace engine {

/// An orthographic view.
struct View {
  /// From the world to GL's clip space.
  Mat4 Projection() const;
  bool Sees(Vec3 center, float radius) const;
  bool Sees(const Bounds& box) const;

  Vec3 position{0}, right = kRight, up = kUp, forward = kForward;
  Vec2 halfExtent{1};
  float pixelsPerUnit = 1;
};

/// How the colours of the whole field are changed.
struct Atmosphere {
  Vec2 clearCenter{0}, clearHalfSize{1e6F};
  Color fog{0, 0, 0, 0};
  float grey = 0;
  /// On the sides that face the sun, and on those that face away.
  Color sunlight{1.05F, 1.03F, 0.98F, 1}, skylight{0.64F, 0.62F, 0.76F, 1};
};

/// One model to draw; its fields up to `model` are fed to the shader as they stand.
struct ModelInstance {
  Color skin, tint;
  float firstPart = 0, alpha = 1;
  /// 0 for one that only adds light.
  float cover = 1;
  const ModelFile* model = nullptr;

  bool IsOpaque() const { return alpha >= 1 && cover >= 1; }
};

/// A model that a window shows.
struct Portrait {
  ModelFile model;
  std::vector<Mat4> parts;
  Color skin, tint, color;
  View view;
};

/// In the order of drawing. Models hide all but `Top`.
enum class QuadLayer { Shadows, Ground, Air, Top };

struct QuadVertex {
  Vec3 position;
  Vec2 uv;
  /// Premultiplied, so that without alpha it adds light.
  ColorBytes color;
};

struct Quad {
  std::array<QuadVertex, 4> corners;
  unsigned texture;
  QuadLayer layer;
  int order;
  bool isBacking;
  int group;
};

/// How a quad is painted.
struct Brush {
  const AtlasRegion& picture;
  QuadLayer layer = QuadLayer::Air;
  bool additive = false;
  int order = 0;
  /// It must stay under the others of its order and group, as a text's outline must.
  bool isBacking = false;
  /// The quads of one group are drawn together, the groups in the order in which they were made; 0 for none.
  int group = 0;
};

/// What the drawables hand over for one picture of the field. It needs no GL of its own.
class FieldFrame {
 public:
  /// The height at which marks lie on the ground.
  static constexpr float kGroundLevel = 0.04F;

  explicit FieldFrame(Atlas& pictures) : atlas(pictures) {}

  /// Starts afresh and asks every running drawable.
  void Gather(const View& newView);

  /// Gives the transforms of the model's parts to fill in, good until the next call.
  std::span<Mat4> AddModel(ModelInstance instance);
  /// Triangles in world space, if they are in view.
  void AddScenery(const auto& piece) {
    if (!piece->vertices.empty() && view.Sees(piece->bounds)) scenery.push_back(piece);
  }
  void AddShadow(const Mat4& world, Vec2 radii, float alpha);
  /// The sprite, sharp enough for that size in world units.
  const AtlasRegion& Picture(const Sprite& sprite, float size);
  /// The picture about `center`, reaching as far as `right` and `up` each way.
  void AddQuad(const Brush& brush, Vec3 center, Vec3 right, Vec3 up, Color color);
  /// A plain quad from the edge `a0`-`a1` to the edge `b0`-`b1`, each in its own colour.
  void AddBand(const Brush& brush, Vec3 a0, Vec3 a1, Color a, Vec3 b0, Vec3 b1, Color b);
  /// A group for the quads of one thing, later than those given before in this frame.
  int NewGroup() { return ++groups; }

  Atlas& atlas;
  View view;
  Atmosphere atmosphere;
  std::vector<ModelInstance> models;
  std::vector<Mat4> parts;
  std::vector<std::shared_ptr<const Mesh>> scenery;
  std::vector<Quad> quads;

 private:
  const AtlasRegion* shadow = nullptr;
  int groups = 0;
};

}  // namespace engine
