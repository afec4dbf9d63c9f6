#pragma once

#include <memory>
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

  /// Scenery that seldom moves is drawn in one batch, without clips, tint or alpha.
  bool isStatic = false;
  bool additive = false;
  bool castsShadow = true;

 private:
  Node& HolderNode() const override { return GetNode(); }

  float alpha = 1;
  /// The model and pose with which a static one was batched.
  std::shared_ptr<const struct SceneryPiece> piece;
  Mat4 pieceWorld{1};
  ModelFile pieceModel;
};

}  // namespace engine
