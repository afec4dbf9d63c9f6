#pragma once

#include <memory>
#include <string>

#include "engine/render/Bitmap.h"

namespace engine {

class GlContext;

/// Draws the running engine at the device's screen size. It may outlive a run, but not its context.
class Renderer {
 public:
  explicit Renderer(GlContext& context);
  ~Renderer();

  /// Draws the field and then the canvases.
  void DrawFrame();
  /// Waits until the frame is really drawn; for measuring.
  void Finish();
  /// The last frame, before it is presented.
  Bitmap ReadPixels();
  /// The same as a file; throws when it can't be written.
  void SavePng(const std::string& file);
  /// Of the last frame.
  int DrawCalls() const { return drawCalls; }

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
  int drawCalls = 0;
};

/// Throws when the file can't be written.
void SavePng(Bitmap pixels, const std::string& file);

}  // namespace engine
