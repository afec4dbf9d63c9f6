#include "engine/render/EdgePass.h"

namespace engine {
namespace {

/// One triangle that covers the screen.
constexpr const char* kVertexShader = R"(
void main() {
  vec2 corner = vec2(float((gl_VertexID & 1) << 2), float((gl_VertexID & 2) << 1)) - 1.0;
  gl_Position = vec4(corner, 0.0, 1.0);
})";

// Where the brightness changes across a pixel, the pixel is blended with its neighbours along the edge, so that a
// staircase reads as a slope. A blend that leaves the brightness of the neighbourhood keeps to the nearer samples, so
// that thin lines don't wash out.
constexpr const char* kFragmentShader = R"(
uniform sampler2D picture;
uniform vec2 texel;
out vec4 pixel;

float Brightness(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }
float BrightnessAt(ivec2 at) { return Brightness(texelFetch(picture, at, 0).rgb); }

void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  ivec2 low = max(at - 1, ivec2(0)), high = min(at + 1, textureSize(picture, 0) - 1);
  float middle = BrightnessAt(at);
  float upLeft = BrightnessAt(ivec2(low.x, high.y)), upRight = BrightnessAt(high);
  float downLeft = BrightnessAt(low), downRight = BrightnessAt(ivec2(high.x, low.y));
  float darkest = min(middle, min(min(upLeft, upRight), min(downLeft, downRight)));
  float brightest = max(middle, max(max(upLeft, upRight), max(downLeft, downRight)));
  vec2 along = vec2(upLeft + upRight - downLeft - downRight, upLeft + downLeft - upRight - downRight);
  float damping = max((upLeft + upRight + downLeft + downRight) / 32.0, 1.0 / 128.0);
  along = clamp(along / (min(abs(along.x), abs(along.y)) + damping), -6.0, 6.0) * texel;
  vec2 place = gl_FragCoord.xy * texel;
  vec3 near = (texture(picture, place - along / 6.0).rgb + texture(picture, place + along / 6.0).rgb) / 2.0;
  vec3 far = near / 2.0 + (texture(picture, place - along / 2.0).rgb + texture(picture, place + along / 2.0).rgb) / 4.0;
  float farBrightness = Brightness(far);
  pixel = vec4(farBrightness < darkest || farBrightness > brightest ? near : far, 1.0);
})";

}  // namespace

EdgePass::EdgePass() : program(kVertexShader, kFragmentShader) {}

void EdgePass::BindTarget(Vec2 pixelSize) {
  if (!picture || picture->framebuffer.Size() != pixelSize) picture.emplace(pixelSize);
  picture->framebuffer.Bind();
}

void EdgePass::CopyTo(GLuint screen) const {
  const Vec2 size = picture->framebuffer.Size();
  gl::BindFramebuffer(screen, size);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  program.Use();
  program.Set("texel", Vec2(1) / size);
  noVertices.Bind();
  glActiveTexture(GL_TEXTURE0);
  picture->texture.Bind();
  gl::DrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
