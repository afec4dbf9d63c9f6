#include "engine/render/FieldRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/EdgePass.h"
#include "engine/render/ModelData.h"
#include "engine/render/ModelPass.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadPass.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

/// Outlines are this many pixels wide, within these widths in model units.
constexpr float kOutlinePixels = 1.25F, kThinnestOutline = 0.028F, kThickestOutline = 0.07F;
/// A crowded view counts as such down to this share of the limit, so that outlines don't flicker.
constexpr float kCrowdEnds = 0.8F;
/// A portrait is drawn this much larger and then reduced, to smooth its edges.
constexpr float kPortraitOversampling = 2;
constexpr float kLargestPortrait = 2048, kPortraitStep = 256;

float OutlineWidth(float pixelsPerUnit) {
  return Clamp(kOutlinePixels / pixelsPerUnit, kThinnestOutline, kThickestOutline);
}

View ViewOf(const Camera& camera, Vec2 pixelSize) {
  const Node& node = camera.GetNode();
  const Vec2 half = camera.HalfExtent();
  return {node.Position(), node.Right(), node.Up(), node.Forward(), half, pixelSize.y / (2 * half.y)};
}

void BeginOpaque(Color background) {
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glClearColor(background.r, background.g, background.b, background.a);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BeginBlended() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

void SetViewport(const Rect& rect) {
  glViewport(RoundToInt(rect.min.x), RoundToInt(rect.min.y), RoundToInt(rect.Size().x), RoundToInt(rect.Size().y));
}

/// A multisampled picture. It is resolved into a buffer of its own format, which the screen may not have.
struct SmoothTarget {
  SmoothTarget(Vec2 size, int sampleCount) : samples(sampleCount), sampled(size, samples), resolved(size) {}

  void CopyTo(GLuint screen) const {
    sampled.CopyTo(resolved.Id(), sampled.Size());
    resolved.CopyTo(screen, sampled.Size());
  }

  int samples;
  gl::Framebuffer sampled, resolved;
};

}  // namespace

struct FieldRenderer::Passes {
  explicit Passes(Atlas& atlas) : frame(atlas) {}

  /// Draws a portrait of one triangle and smooths one pixel, so that the rasteriser has its code for both before the
  /// first frame needs it.
  void WarmUp();
  void JudgeCrowd();
  /// Null while the field is not multisampled.
  const SmoothTarget* SmoothTargetFor(Vec2 pixelSize);
  /// All but the quads on top, which `DrawTop` adds.
  void DrawField(const Camera& camera);
  void DrawTop();
  void DrawIntoTarget(const Portrait& portrait, Vec2 size);
  void ShowTarget(Vec2 size, Color color);

  FieldFrame frame;
  ModelPass models;
  QuadPass quads;
  bool isCrowded = false;
  std::optional<SmoothTarget> smooth;
  /// To draw portraits into.
  std::optional<gl::TextureTarget> target;
  EdgePass edges;
};

void FieldRenderer::Passes::WarmUp() {
  const GLuint screen = gl::BoundFramebuffer();
  const auto triangle = std::make_shared<ModelData>();
  for (const Vec3& corner : {Vec3(-1, 0, 0), Vec3(0, 1, 0), Vec3(1, 0, 0)}) triangle->mesh.Add({.position = corner});
  triangle->mesh.indices = triangle->mesh.outlineIndices = {0, 1, 2};
  const Portrait portrait{triangle, std::vector<Mat4>(triangle->parts.size(), Mat4(1)), {}, {}, {0, 0, 0, 0}, {}};
  const Rect pixel{Vec2(0), Vec2(1)};
  DrawPortrait(portrait, {pixel, pixel, Vec2(1)});
  target.reset();
  edges.BindTarget(Vec2(1));
  edges.CopyTo(screen);
  // Not part of any frame.
  gl::TakeDrawCalls();
}

void FieldRenderer::Passes::JudgeCrowd() {
  int triangles = 0;
  for (const ModelInstance& instance : frame.models) triangles += (*instance.model)->mesh.TriangleCount();
  const auto limit = static_cast<float>(Quality::Current().crowdTriangles);
  isCrowded = static_cast<float>(triangles) >= limit * (isCrowded ? kCrowdEnds : 1);
}

const SmoothTarget* FieldRenderer::Passes::SmoothTargetFor(Vec2 pixelSize) {
  const int samples = Quality::Current().samples;
  if (smooth && (smooth->samples != samples || smooth->sampled.Size() != pixelSize)) smooth.reset();
  if (samples == 0 || isCrowded) return nullptr;
  return smooth ? &*smooth : &smooth.emplace(pixelSize, samples);
}

void FieldRenderer::Passes::DrawField(const Camera& camera) {
  // Grey is mixed in as each thing is drawn, which gives the same picture as a pass over the whole screen.
  const float grey = frame.atmosphere.grey = Clamp01(camera.grey);
  glDisable(GL_SCISSOR_TEST);
  BeginOpaque(Greyed(camera.background, grey).WithAlpha(1));
  models.Prepare(frame.models, frame.parts, frame.view, frame.atmosphere,
                 isCrowded ? 0 : OutlineWidth(frame.view.pixelsPerUnit));
  models.DrawOpaque();
  models.DrawScenery(frame.scenery, !isCrowded);
  glFlush();
  BeginBlended();
  quads.Prepare(frame.quads, frame.view.Projection(), grey);
  quads.Draw(QuadLayer::Shadows);
  quads.Draw(QuadLayer::Ground);
  models.DrawTranslucent();
  quads.Draw(QuadLayer::Air);
}

void FieldRenderer::Passes::DrawTop() {
  BeginBlended();
  glDisable(GL_DEPTH_TEST);
  quads.Draw(QuadLayer::Top);
  glDepthMask(GL_TRUE);
}

void FieldRenderer::Passes::DrawIntoTarget(const Portrait& portrait, Vec2 size) {
  const Vec2 held = target ? target->framebuffer.Size() : Vec2(0);
  if (!target || size.x > held.x || size.y > held.y)
    target.emplace(glm::max(held, glm::ceil(size / kPortraitStep) * kPortraitStep));
  target->framebuffer.Bind();
  SetViewport({Vec2(0), size});
  glDisable(GL_SCISSOR_TEST);
  BeginOpaque({0, 0, 0, 0});
  const float pixelsPerUnit = size.y / kPortraitOversampling / (2 * portrait.view.halfExtent.y);
  models.Prepare(std::array{ModelInstance{.skin = portrait.skin, .tint = portrait.tint, .model = &portrait.model}},
                 portrait.parts, portrait.view, {}, OutlineWidth(pixelsPerUnit));
  models.DrawOpaque();
}

void FieldRenderer::Passes::ShowTarget(Vec2 size, Color color) {
  if (!target) return;
  const AtlasRegion picture{target->texture.Id(), {Vec2(0), size / target->framebuffer.Size()}};
  frame.quads.clear();
  frame.AddQuad({picture, QuadLayer::Top}, Vec3(0), kRight, kUp, color);
  BeginBlended();
  glDisable(GL_DEPTH_TEST);
  quads.Prepare(frame.quads, Mat4(1), 0);
  quads.Draw(QuadLayer::Top);
  glDepthMask(GL_TRUE);
}

FieldRenderer::FieldRenderer(Atlas& atlas) : passes(std::make_unique<Passes>(atlas)) {
  current = this;
  passes->WarmUp();
}

FieldRenderer::~FieldRenderer() {
  if (current == this) current = nullptr;
}

bool FieldRenderer::Draw(Vec2 pixelSize) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return false;
  const GLuint screen = gl::BoundFramebuffer();
  passes->frame.Gather(ViewOf(*camera, pixelSize));
  passes->frame.atlas.Upload();
  passes->JudgeCrowd();
  const SmoothTarget* smooth = passes->SmoothTargetFor(pixelSize);
  if (smooth == nullptr && !passes->isCrowded && Quality::Current().smoothsEdges) {
    // What is on top comes after the edges are smoothed, so that numbers stay sharp.
    passes->edges.BindTarget(pixelSize);
    passes->DrawField(*camera);
    passes->edges.CopyTo(screen);
    passes->DrawTop();
    return true;
  }
  gl::BindFramebuffer(smooth != nullptr ? smooth->sampled.Id() : screen, pixelSize);
  passes->DrawField(*camera);
  passes->DrawTop();
  if (smooth != nullptr) smooth->CopyTo(screen);
  return true;
}

void FieldRenderer::DrawPortrait(const Portrait& portrait, const ScreenArea& area) {
  if (current == nullptr) return;
  const GLuint screen = gl::BoundFramebuffer();
  const Vec2 size = glm::clamp(glm::round(area.rect.Size()) * kPortraitOversampling, 1.0F, kLargestPortrait);
  current->passes->DrawIntoTarget(portrait, size);
  gl::BindFramebuffer(screen, area.screenSize);
  SetViewport(area.rect);
  glEnable(GL_SCISSOR_TEST);
  current->passes->ShowTarget(size, portrait.color * Color{1, 1, 1, area.alpha});
}

}  // namespace engine
