/*
 * Draws a model in one of two ways: posed anew at each Draw, with the matrices of its parts
 * written straight into the frame, or, if static, baked into a world space mesh that is kept and
 * drawn as scenery. Culling and the shadow come before that choice and serve both.
 */
#include "engine/render/Model.h"

#include "engine/anim/Animator.h"
#include "engine/render/FieldFrame.h"
#include "engine/render/ModelData.h"
#include "engine/scene/Binder.h"

namespace engine {
namespace {

/// How far beyond its bounds at rest a clip or a shadow may take a model, as a factor of their radius.
constexpr float kCullMargin = 1.6F;

}  // namespace

REGISTER_COMPONENT(Model);

void ReadValue(const std::string& text, ModelFile& value) { value = ModelData::Load(text); }

void ModelHolder::BindModel(Binder& bind) { BIND_PROPERTIES(model, skin, tint); }

void ModelHolder::SetModel(const std::string& path) {
  model = path.empty() ? nullptr : ModelData::Load(path);
  if (auto* animator = HolderNode().Peek<Animator>()) animator->Restart();
}

void ModelHolder::Pose(const Mat4& world, std::span<Mat4> parts) const {
  // Identity is the pose at rest, which remains if there is no animator. `world` is applied last,
  // on top of the animated pose.
  std::ranges::fill(parts, Mat4(1));
  if (const auto* animator = HolderNode().Peek<Animator>()) animator->Pose(parts);
  for (Mat4& part : parts) part = world * part;
}

void Model::Bind(Binder& bind) {
  BindModel(bind);
  BIND_PROPERTIES(alpha, additive, castsShadow);
  bind.Property("static", isStatic);
}

void Model::Draw(FieldFrame& frame) {
  if (!GetModel() || alpha <= 0) return;
  const Mat4& world = GetNode().WorldMatrix();
  const Bounds& bounds = GetModel()->mesh.bounds;
  // Half the diagonal bounds the model however it is turned: a box of 2 by 2 by 1 at scale 1 has a
  // diagonal of 3 and gets 1.5 * 1.6 = 2.4.
  const float radius = Length(bounds.Size()) / 2 * LargestScale(world) * kCullMargin;
  if (!frame.view.Sees(world * Vec4(bounds.Center(), 1), radius)) return;
  if (castsShadow) frame.AddShadow(world, GetModel()->shadow, alpha);
  if (isStatic) return DrawStatic(frame);
  Pose(world, frame.AddModel(
                  {.skin = skin, .tint = tint, .alpha = alpha, .cover = additive ? 0.0F : 1, .model = &GetModel()}));
}

void Model::DrawStatic(FieldFrame& frame) {
  // Holding `pieceModel` keeps the old model alive, so a new one can't have its address and pass
  // for it. A fresh mesh leaves the previous one unchanged for whoever still shares it.
  if (!piece || pieceWorld != GetNode().WorldMatrix() || pieceModel != GetModel()) {
    pieceWorld = GetNode().WorldMatrix();
    pieceModel = GetModel();
    const auto mesh = std::make_shared<Mesh>();
    mesh->Append(pieceModel->mesh, pieceWorld);
    piece = mesh;
  }
  frame.AddScenery(piece);
}

}  // namespace engine
