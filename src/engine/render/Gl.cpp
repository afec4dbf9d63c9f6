/*
 * Wraps OpenGL ES objects in owners that delete them, and counts the draw calls made through it.
 * Everything acts on the current context and its bindings, so a context must be current from
 * before the first object is made until after the last is destroyed. Making a framebuffer puts
 * back the one bound for drawing before, while textures, renderbuffers and the target of CopyTo
 * are left bound.
 */
#include "engine/render/Gl.h"

#include "engine/core/Error.h"

namespace engine::gl {
namespace {

int drawCalls = 0;

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
  // The program keeps an attached shader alive, so deleting it at the end of this scope only marks
  // it to go with the program. When Fail throws, the same destructor frees it at once.
  const Name shader(glCreateShader(kind), [](GLsizei, const GLuint* id) { glDeleteShader(*id); });
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", source.c_str()};
  glShaderSource(shader.Id(), 2, pieces, nullptr);
  glCompileShader(shader.Id());
  GLint compiled = 0;
  glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
  if (compiled == 0) {
    char log[1024] = "";
    glGetShaderInfoLog(shader.Id(), sizeof log, nullptr, log);
    Fail(std::string("A shader does not compile: ") + log);
  }
  glAttachShader(program, shader.Id());
}

// The framebuffer to attach to must already be bound. With `samples` 0 the storage is the plain,
// single-sampled kind.
void AttachStorage(const Name& buffer, GLenum attachment, GLenum format, Vec2 size, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, ToInt(size.x), ToInt(size.y));
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

const void* AsOffset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// glDeleteProgram takes one name, not a count and an array, hence the lambda. The Name base is
// complete before the body runs, so a throw from a failed compile or link still deletes the
// program.
Program::Program(const std::string& vertexSource, const std::string& fragmentSource)
    : Name(glCreateProgram(), [](GLsizei, const GLuint* program) { glDeleteProgram(*program); }) {
  AttachShader(Id(), GL_VERTEX_SHADER, vertexSource);
  AttachShader(Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(Id());
  GLint linked = 0;
  glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
  if (linked == 0) {
    char log[1024] = "";
    glGetProgramInfoLog(Id(), sizeof log, nullptr, log);
    Fail(std::string("Shaders do not link: ") + log);
  }
}

// A name that the linked program does not use has location -1, which GL ignores without an error.
void Program::Set(const char* uniform, float value) const { glUniform1f(glGetUniformLocation(Id(), uniform), value); }

void Program::Set(const char* uniform, Vec2 value) const {
  glUniform2fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec3 value) const {
  glUniform3fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4fv(glGetUniformLocation(Id(), uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(Id(), uniform), 1, GL_FALSE, &value[0].x);
}

// The vertex array records the buffer bound at this moment, so bind both first. Types other than
// GL_FLOAT are normalised: an unsigned byte of 51 arrives as 51 / 255 = 0.2.
void Attribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset, int divisor) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride), AsOffset(offset));
  glVertexAttribDivisor(location, divisor);
}

Texture::Texture(int width, int height) : Name(glGenTextures, glDeleteTextures) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Write(int x, int y, const Bitmap& pixels) const {
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, pixels.width, pixels.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.rgba.data());
}

Framebuffer::Framebuffer(Vec2 pixelSize, int samples) : Name(glGenFramebuffers, glDeleteFramebuffers), size(pixelSize) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  samples = std::min(samples, mostSamples);
  const GLuint previous = BoundFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  AttachStorage(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  AttachStorage(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  // The check needs the new framebuffer bound, and the old one is put back before Fail can throw.
  const bool isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
  if (!isComplete) Fail("The graphics driver can't make a framebuffer of that size");
}

void Framebuffer::Bind() const { BindFramebuffer(Id(), size); }

// GL ES can't scale a multisampled source, so for one `targetSize` must equal `size`. The blit
// needs separate read and draw bindings; BindFramebuffer then joins them again on the target.
void Framebuffer::CopyTo(GLuint target, Vec2 targetSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
  glBlitFramebuffer(0, 0, ToInt(size.x), ToInt(size.y), 0, 0, ToInt(targetSize.x), ToInt(targetSize.y),
                    GL_COLOR_BUFFER_BIT, size == targetSize ? GL_NEAREST : GL_LINEAR);
  BindFramebuffer(target, targetSize);
}

TextureTarget::TextureTarget(Vec2 size) : framebuffer(size), texture(ToInt(size.x), ToInt(size.y)) {
  const GLuint previous = BoundFramebuffer();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
  // The texture takes the place of the colour renderbuffer, which stays owned but unattached. The
  // framebuffer has 0 samples, to match the texture.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
  glBindFramebuffer(GL_FRAMEBUFFER, previous);
}

void BindFramebuffer(GLuint framebuffer, Vec2 pixelSize) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  // The viewport belongs to the context, not to the framebuffer, so it has to be set along with
  // the binding.
  glViewport(0, 0, ToInt(pixelSize.x), ToInt(pixelSize.y));
}

GLuint BoundFramebuffer() {
  GLint bound = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
  return static_cast<GLuint>(bound);
}

void DrawArrays(GLenum mode, int first, int count, int instances) {
  ++drawCalls;
  glDrawArraysInstanced(mode, first, count, instances);
}

void DrawElements(GLenum indexType, int count, std::size_t byteOffset, int instances) {
  ++drawCalls;
  // The offset counts bytes, not indices: to skip six 32-bit indices it is 24.
  glDrawElementsInstanced(GL_TRIANGLES, count, indexType, AsOffset(byteOffset), instances);
}

int TakeDrawCalls() { return std::exchange(drawCalls, 0); }

}  // namespace engine::gl
