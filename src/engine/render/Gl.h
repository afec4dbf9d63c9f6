#pragma once

// Only the renderers' .cpp files include this.

#include <GLES3/gl3.h>

#include <cstddef>
#include <span>
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace engine::gl {

/// Owns the name of one GL object.
class Name {
 public:
  using Generate = void (*)(GLsizei, GLuint*);
  using Delete = void (*)(GLsizei, const GLuint*);

  Name(GLuint made, Delete deleter) : id(made), destroy(deleter) {}
  Name(Generate generate, Delete deleter) : destroy(deleter) { generate(1, &id); }
  Name(Name&& other) noexcept : id(std::exchange(other.id, 0)), destroy(other.destroy) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id, other.id);
    return *this;
  }
  ~Name() {
    if (id != 0) destroy(1, &id);
  }

  GLuint Id() const { return id; }

 private:
  GLuint id = 0;
  Delete destroy;
};

/// Linked shaders. The sources come without the version and precision lines; a fault throws the compiler's log.
class Program : public Name {
 public:
  Program(const std::string& vertexSource, const std::string& fragmentSource);

  void Use() const { glUseProgram(Id()); }
  // These set a uniform of the program in use.
  void Set(const char* uniform, float value) const;
  void Set(const char* uniform, Vec2 value) const;
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;
};

/// Vertices, instances or indices.
class Buffer : public Name {
 public:
  explicit Buffer(GLenum kind = GL_ARRAY_BUFFER) : Name(glGenBuffers, glDeleteBuffers), target(kind) {}

  void Bind() const { glBindBuffer(target, Id()); }
  /// Binds the buffer and replaces its content.
  void Fill(const auto& items, GLenum usage = GL_STREAM_DRAW) const {
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items), usage);
  }

 private:
  GLenum target;
};

/// Remembers which buffers feed which attributes.
class VertexArray : public Name {
 public:
  VertexArray() : Name(glGenVertexArrays, glDeleteVertexArrays) {}

  void Bind() const { glBindVertexArray(Id()); }
};

/// Feeds an attribute from the bound buffer, per vertex or with `divisor` 1 per instance. Bytes arrive as 0 to 1.
void Attribute(int location, int count, GLenum type, std::size_t stride, std::size_t offset, int divisor = 0);

/// Four bytes a texel, filtered and clamped, without mipmaps; its content is undefined at first.
class Texture : public Name {
 public:
  Texture(int width, int height);

  void Bind() const { glBindTexture(GL_TEXTURE_2D, Id()); }
  void Write(int x, int y, const Bitmap& pixels) const;
};

/// A colour and a depth buffer to draw into, multisampled as far as the driver can when `samples` is above 0.
class Framebuffer : public Name {
 public:
  explicit Framebuffer(Vec2 pixelSize, int samples = 0);

  Vec2 Size() const { return size; }
  /// Draws and reads here from now on, with the viewport over all of it.
  void Bind() const;
  /// Copies the colours to the lower left `targetSize` pixels of another framebuffer, which is left bound.
  void CopyTo(GLuint target, Vec2 targetSize) const;

 private:
  Vec2 size;
  Name color{glGenRenderbuffers, glDeleteRenderbuffers};
  Name depth{glGenRenderbuffers, glDeleteRenderbuffers};
};

/// A framebuffer whose colours go to a texture, to be drawn from.
struct TextureTarget {
  explicit TextureTarget(Vec2 size);

  Framebuffer framebuffer;
  Texture texture;
};

void BindFramebuffer(GLuint framebuffer, Vec2 pixelSize);
GLuint BoundFramebuffer();

// All drawing goes through these, so that it is counted.
void DrawArrays(GLenum mode, int first, int count, int instances = 1);
/// Triangles from the bound index buffer.
void DrawElements(GLenum indexType, int count, std::size_t byteOffset = 0, int instances = 1);
/// The draw calls since it was last asked.
int TakeDrawCalls();

}  // namespace engine::gl
