/*
 * Collects a frame's polygons as vertices and batches, then draws them in the order in which they
 * were added. The order of calls is `Begin`, then `Add` and `AddCustom`, then the atlas's
 * `Upload`, then `DropCovered` if wanted, and `Draw`. Large batches keep a pointer to their atlas
 * region, whose opacity is known only after that upload. From it `DrawBatch` picks the cheapest
 * program and decides on blending.
 */
#include "engine/render/DrawList.h"

#include "engine/core/Error.h"

namespace engine {
namespace {

// On a 1920 x 1080 screen this is 82944 pixels, or 288 x 288.
constexpr float kLargeShareOfScreen = 0.04F;
/// In pixels.
constexpr float kSlack = 0.02F;

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texturePoint;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
  gl_Position = vec4(position, 0.0, 1.0);
  uv = texturePoint;
  tint = color;
})";

std::string FragmentShader(const std::string& color) {
  return "uniform sampler2D picture; in vec2 uv; flat in vec4 tint; out vec4 result; void main() { result = " + color +
         "; }";
}

void SetBox(void (*set)(GLint, GLint, GLsizei, GLsizei), const Rect& rect) {
  // Rounds both edges rather than the size, so boxes that share an edge still meet.
  const Vec2 corner = glm::round(rect.min);
  const Vec2 size = glm::round(rect.max) - corner;
  set(ToInt(corner.x), ToInt(corner.y), ToInt(size.x), ToInt(size.y));
}

bool IsWhole(Vec2 value) { return Distance(value, glm::round(value)) < kSlack; }

/// Whether each pixel of the polygon shows just one texel, so that nothing needs filtering.
bool IsTexelExact(std::span<const DrawList::Corner> polygon, const AtlasRegion& picture) {
  // Works out from one corner where the picture's lower left would lie if a texel took one pixel.
  // When all corners agree on a whole pixel, the picture is neither scaled, turned nor shifted by
  // a fraction.
  const auto offset = [&picture](const DrawList::Corner& corner) {
    return corner.position - (corner.uv - picture.uv.min) / picture.uv.Size() * picture.box.Size();
  };
  const Vec2 first = offset(polygon.front());
  return IsWhole(first) &&
         std::ranges::all_of(polygon, [&](const auto& corner) { return Distance(offset(corner), first) < kSlack; });
}

}  // namespace

DrawList::DrawList()
    : filtered(kVertexShader, FragmentShader("texture(picture, uv) * tint")),
      exact(kVertexShader, FragmentShader("texelFetch(picture, ivec2(uv * vec2(textureSize(picture, 0))), 0) * tint")),
      flat(kVertexShader, FragmentShader("tint")) {
  layout.Bind();
  // Bound before the attributes are set, since GL ties an attribute to the buffer bound at that
  // moment.
  buffer.Bind();
  gl::Attribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, position));
  gl::Attribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Corner, uv));
  gl::Attribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, tint));
  glBindVertexArray(0);
}

void DrawList::WarmUp(Atlas& atlas) {
  const unsigned texture = atlas.White().texture;
  atlas.Upload();
  buffer.Fill(std::array<Vertex, 3>{{{{Vec2(-1)}}, {{Vec2(0, -1)}}, {{Vec2(-1, 0)}}}});
  ResetState();
  glBindTexture(GL_TEXTURE_2D, texture);
  for (const gl::Program* program : {&filtered, &exact, &flat}) {
    program->Use();
    // Each program is drawn with and without blending, as `DrawBatch` may use it either way.
    for (const auto blending : {glEnable, glDisable}) {
      blending(GL_BLEND);
      glDrawArrays(GL_TRIANGLES, 0, 3);
    }
  }
  glBindVertexArray(0);
}

void DrawList::Begin(Vec2 screenPixels) {
  screen = screenPixels;
  vertices.clear();
  batches.clear();
}

void DrawList::Add(std::span<const Corner> polygon, const AtlasRegion& picture, Tint tint, bool isUprightBox) {
  // Starts inside out, so that the first corner replaces both ends.
  Rect bounds{screen, Vec2(0)};
  for (const Corner& each : polygon)
    bounds = {glm::min(bounds.min, each.position), glm::max(bounds.max, each.position)};
  const Vec2 size = bounds.Size();
  const int first = static_cast<int>(vertices.size());
  if (size.x * size.y > screen.x * screen.y * kLargeShareOfScreen) {
    const bool spansScreen = isUprightBox && Distance(size, screen) < 0.5F;
    batches.push_back(
        {picture.texture, first, 0, &picture, tint[3] == 255, spansScreen, IsTexelExact(polygon, picture)});
  } else if (batches.empty() || batches.back().texture != picture.texture || batches.back().large != nullptr) {
    // A small polygon joins only the batch right before it, which keeps the order from back to
    // front.
    batches.push_back({picture.texture, first});
  }
  // A fan around the first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4, thus
  // nine vertices.
  for (std::size_t next = 2; next < polygon.size(); ++next) {
    for (const Corner& corner : {polygon[0], polygon[next - 1], polygon[next]}) {
      // Pixels become clip coordinates: x = 480 on a width of 1920 gives -0.5.
      vertices.push_back({{corner.position / screen * 2.0F - 1.0F, corner.uv}, tint});
    }
  }
  batches.back().count += static_cast<int>(vertices.size()) - first;
}

void DrawList::AddCustom(const ScreenArea& area, std::function<void(const ScreenArea&)> draw) {
  batches.push_back({.custom = [area, draw = std::move(draw)] {
    SetBox(glViewport, area.rect);
    SetBox(glScissor, area.visible);
    // Clearing obeys the scissor box and the depth mask, so both are set first; only the visible
    // part loses its depth.
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    draw(area);
  }});
}

bool DrawList::DropCovered() {
  const auto cover = std::find_if(batches.rbegin(), batches.rend(),
                                  [](const Batch& batch) { return batch.spansScreen && batch.IsOpaque(); });
  if (cover == batches.rend()) return false;
  // Searching backwards finds the topmost cover. `base()` points just past it, so the batch before
  // that is the cover itself, which stays. The vertices stay too, because batches refer to them by
  // index.
  batches.erase(batches.begin(), std::prev(cover.base()));
  return true;
}

void DrawList::Draw() {
  buffer.Fill(vertices);
  ResetState();
  for (const Batch& batch : batches) {
    if (batch.custom) {
      Guard("Drawing: ", batch.custom);
      // The custom drawing may have changed any of this state, so the next batch can't count on
      // it.
      ResetState();
    } else {
      DrawBatch(batch);
    }
  }
  glBindVertexArray(0);
}

void DrawList::ResetState() const {
  for (const GLenum test : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(test);
  SetBox(glViewport, {Vec2(0), screen});
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // The colours are premultiplied already, so the source is not multiplied by its alpha again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  layout.Bind();
}

void DrawList::DrawBatch(const Batch& batch) const {
  // An opaque picture of one texel, such as `Atlas::White`, is drawn from the tint alone. Small
  // polygons share a batch with no region, so they are always filtered and blended.
  const bool isOneTexel = batch.large != nullptr && batch.large->box.Size() == Vec2(1) && batch.large->isOpaque;
  (isOneTexel ? flat : batch.isTexelExact ? exact : filtered).Use();
  (batch.IsOpaque() ? glDisable : glEnable)(GL_BLEND);
  glBindTexture(GL_TEXTURE_2D, batch.texture);
  gl::DrawArrays(GL_TRIANGLES, batch.first, batch.count);
}

}  // namespace engine
