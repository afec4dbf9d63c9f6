#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// The one OpenGL ES 3 context, current while it lives, with a depth buffer. It throws, saying what is missing.
class GlContext {
 public:
  /// Offscreen, at that size in pixels; it needs no display.
  explicit GlContext(Vec2 pixelSize);
  /// In a resizable window of that shape, as large as suits the desktop.
  GlContext(const std::string& title, Vec2 shape);
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  Vec2 PixelSize() const;
  SDL_Window* Window() const { return window.get(); }
  /// Shows what was drawn, without waiting for the monitor.
  void Present();

 private:
  /// Keeps SDL's video system running.
  struct Video {
    explicit Video(bool offscreen);
    ~Video();
  };

  void Open(const std::string& title, Vec2 size, unsigned flags);

  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{nullptr, nullptr};
  void* context = nullptr;
};

}  // namespace engine
