/*
 * Opens a window through SDL, hidden or on the desktop, and makes an OpenGL ES 3.0 context for it.
 * Both constructors start the video system first and then go through Open. The members are
 * declared in such an order that the window is destroyed before the video system stops, and the
 * destructor deletes the context before either.
 */
#include "engine/render/GlContext.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "engine/core/Error.h"

namespace engine {
namespace {

/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.9F;
constexpr float kSmallestShareOfShape = 0.25F;
constexpr const char* kNoGl = "OpenGL ES 3.0 is not available; install your graphics driver or Mesa";

bool isOpening = false;

// With no driver behind it, the X library ends the process from inside the call that opens the window.
void ExplainExitWhileOpening() {
  if (isOpening) std::cerr << kNoGl << '\n';
}

[[noreturn]] void FailWithReason(const std::string& what) { Fail(what + " (" + SDL_GetError() + ")"); }

Vec2 FitToDesktop(Vec2 shape) {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return shape;
  // The smaller ratio decides, so the shape is kept: 400 by 300 on a usable 1920 by 1080 has the
  // ratios 4.32 and 3.24, and becomes 1296 by 972.
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / shape;
  return glm::round(shape * std::min(room.x, room.y));
}

bool HasScreen() {
  // SDL can start well with a driver that shows nothing. The video system must be running here, as
  // the name is null without it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

}  // namespace

GlContext::Video::Video(bool offscreen) {
  if (offscreen) {
    // The override priority beats a driver chosen in the environment. SDL reads the hint when
    // video starts, so it is set before that.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // Frames do not wait for the monitor, so it is the compositor that keeps them from tearing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithReason("There is no display to draw on");
}

GlContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlContext::GlContext(Vec2 pixelSize) : video(true) { Open("", pixelSize, SDL_WINDOW_HIDDEN); }

GlContext::GlContext(const std::string& title, Vec2 shape) : video(false) {
  if (!HasScreen()) Fail("There is no display to draw on: neither DISPLAY nor WAYLAND_DISPLAY leads to one");
  Open(title, FitToDesktop(shape), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const Vec2 smallest = shape * kSmallestShareOfShape;
  SDL_SetWindowMinimumSize(Window(), ToInt(smallest.x), ToInt(smallest.y));
  SDL_GL_SetSwapInterval(0);
}

GlContext::~GlContext() { SDL_GL_DeleteContext(context); }

void GlContext::Open(const std::string& title, Vec2 size, unsigned flags) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  [[maybe_unused]] static const int once = std::atexit(ExplainExitWhileOpening);
  // Raised only around the calls that may end the process, so that an ordinary exit prints
  // nothing.
  isOpening = true;
  window = {SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ToInt(size.x),
                             ToInt(size.y), flags | SDL_WINDOW_OPENGL),
            SDL_DestroyWindow};
  // Without a window the context stays null, so the one test below covers both failures.
  if (window) context = SDL_GL_CreateContext(Window());
  isOpening = false;
  if (context == nullptr) FailWithReason(kNoGl);
}

Vec2 GlContext::PixelSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(Window(), &width, &height);
  return {width, height};
}

void GlContext::Present() { SDL_GL_SwapWindow(Window()); }

}  // namespace engine
