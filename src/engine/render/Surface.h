#pragma once

// Only .cpp files include this.

#include <SDL_surface.h>

#include <memory>

#include "engine/render/Bitmap.h"

namespace engine {

/// Lends a bitmap's pixels to SDL.
inline std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> SurfaceOver(Bitmap& bitmap) {
  return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

}  // namespace engine
