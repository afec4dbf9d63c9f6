/*
 * Runs one frame from painting the canvases to the finished target. The canvases are laid out
 * first but drawn last, because the draw list tells whether the field needs drawing at all. If
 * neither they nor the field fill the picture, it is cleared to the backdrop. Drawing goes
 * straight to the context's framebuffer when the sizes match, and otherwise to one of the wanted
 * size that is then copied over.
 */
#include "engine/render/Renderer.h"

#include <SDL_image.h>

#include <optional>

#include "engine/core/Error.h"
#include "engine/platform/Device.h"
#include "engine/render/CanvasPainting.h"
#include "engine/render/DrawList.h"
#include "engine/render/FieldRenderer.h"
#include "engine/render/GlContext.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr Color kBackdrop = Color::Bytes(0x1F, 0x2A, 0x44);

/// Room for two shared pages and a dozen pictures of the screen's size.
std::size_t AtlasBudget(Vec2 screen) { return (std::size_t{32} << 20) + ToLong(screen.x * screen.y) * 4 * 12; }

void Clear() {
  glClearColor(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
  explicit Parts(GlContext& given) : context(given) { list.WarmUp(atlas); }

  void BindTarget() {
    if (size == context.PixelSize()) {
      scaled.reset();
      return gl::BindFramebuffer(0, size);
    }
    // The framebuffer is kept between frames and made anew only when the size changes.
    if (!scaled || scaled->Size() != size) scaled.emplace(size);
    scaled->Bind();
  }

  GlContext& context;
  Atlas atlas;
  DrawList list;
  // Takes the atlas, so it must be declared after it.
  FieldRenderer field{atlas};
  Vec2 size{1};
  /// What is drawn into while the screen has another size than the context.
  std::optional<gl::Framebuffer> scaled;
};

Renderer::Renderer(GlContext& context) : parts(std::make_unique<Parts>(context)) {}
Renderer::~Renderer() = default;

void Renderer::DrawFrame() {
  // Binds by order of declaration, not by name, so any change to the members of Parts must be
  // mirrored here.
  auto& [context, atlas, list, field, size, scaled] = *parts;
  // At least 1 by 1, so that a screen of size 0 still gives a valid target.
  size = glm::max(glm::round(GetDevice().screenSize), 1.0F);
  parts->BindTarget();
  atlas.BeginFrame(AtlasBudget(size));
  list.Begin(size);
  PaintCanvases(atlas, list);
  // Pictures wanted later are made only on a frame that waits for none of its own.
  WarmCovers(atlas, size, !atlas.HasNewPictures());
  // Follows the painting and warming, which may ask for new pictures, and precedes the drawing
  // that shows them.
  atlas.Upload();
  bool isFilled = list.DropCovered();
  if (!isFilled) Guard("Drawing the field: ", [&] { isFilled = field.Draw(size); });
  if (!isFilled) Clear();
  list.Draw();
  if (scaled) scaled->CopyTo(0, context.PixelSize());
  drawCalls = gl::TakeDrawCalls();
}

void Renderer::Finish() { glFinish(); }

Bitmap Renderer::ReadPixels() {
  parts->BindTarget();
  Bitmap frame{ToInt(parts->size.x), ToInt(parts->size.y)};
  const std::ptrdiff_t pitch = std::ptrdiff_t{frame.width} * 4;
  frame.rgba.resize(pitch * frame.height);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // GL delivers the bottom row first, so rows are swapped from both ends inwards; the middle one
  // of an odd number stays.
  for (auto top = frame.rgba.begin(), bottom = frame.rgba.end() - pitch; top < bottom; top += pitch, bottom -= pitch) {
    std::swap_ranges(top, top + pitch, bottom);
  }
  // Blending leaves arbitrary alpha in the target, which would make the saved picture partly
  // transparent.
  for (std::size_t alpha = 3; alpha < frame.rgba.size(); alpha += 4) frame.rgba[alpha] = 255;
  return frame;
}

// The qualifier is needed because the member hides the free function of the same name.
void Renderer::SavePng(const std::string& file) { engine::SavePng(ReadPixels(), file); }

void SavePng(Bitmap pixels, const std::string& file) {
  if (IMG_SavePNG(SurfaceOver(pixels).get(), file.c_str()) != 0) Fail("Can't write " + file + ": " + IMG_GetError());
}

}  // namespace engine
