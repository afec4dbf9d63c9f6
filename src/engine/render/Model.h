#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/render/Drawable.h"

namespace engine {

struct ModelData;
using ModelFile = std::shared_ptr<const ModelData>;
void ReadValue(const std::string& text, ModelFile& value);

/// A model file and the colours that it is shown in; an `Animator` on the same node poses it. See docs/models.md.
class ModelHolder {
 public:
  const ModelFile& GetModel() const { return model; }
  /// Takes a model file, or a template for the first model in it. A missing one is reported and shows nothing.
  void SetModel(const std::string& path);

  /// Replaces the colour of the primitives marked `skin`; while its alpha is 0 they keep their own.
  Color skin{1, 1, 1, 0};
  /// Laid over the whole model as strongly as its alpha.
  Color tint{1, 1, 1, 0};

 protected:
  ~ModelHolder() = default;
  void BindModel(Binder& bind);
  virtual Node& HolderNode() const = 0;
  /// Fills in where each part of the model is now, when the whole is at `world`.
  void Pose(const Mat4& world, std::span<Mat4> parts) const;

 private:
  ModelFile model;
};

/// A model in the field.
class Model final : public Drawable, public ModelHolder {
 public:
  void Bind(Binder& bind) override;
  void Draw(FieldFrame& frame) override;

  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = Clamp01(value); }

  /// Scenery that seldom moves is drawn in one batch, without clips, skin, tint or alpha.
  bool isStatic = false;
  bool additive = false;
  bool castsShadow = true;

 private:
  Node& HolderNode() const override { return GetNode(); }

  void DrawStatic(FieldFrame& frame);

  float alpha = 1;
  /// A static model's triangles in world space, and the pose and model that they were made from.
  std::shared_ptr<const struct Mesh> piece;
  Mat4 pieceWorld{1};
  ModelFile pieceModel;
};

}  // namespace engine
