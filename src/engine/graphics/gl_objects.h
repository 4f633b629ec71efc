// Owners of GL's objects. For the device's own files only.
#pragma once

#include <epoxy/gl.h>

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

// A GL name that is deleted with its owner, unless the context has gone first and taken it along.
class GlObject {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

  explicit GlObject(Kind kind);
  GlObject(const GlObject&) = delete;
  ~GlObject();
  operator GLuint() const { return name_; }

  static void ContextEnded() { ++currentContext_; }

 private:
  static inline int currentContext_ = 0;
  Kind kind_;
  int context_ = currentContext_;
  GLuint name_ = 0;
};

class GlProgram {
 public:
  // Both sources see the defines. Throws std::runtime_error with the compiler's message.
  GlProgram(const char* vertexSource, const char* fragmentSource, const char* defines = "");

  void Use() const { glUseProgram(program_); }
  // A uniform set to the value it holds is left as it is: a software rasteriser takes a changed one for new state,
  // which it validates again at the next draw call.
  void Set(const char* uniform, Vec3 value) const;
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  // Each uniform's location, looked up by its name once for each address of the name, and the value it holds.
  struct Name {
    const char* name;
    GLint location;
  };
  struct Held {
    GLint location;
    std::array<float, 16> value;
  };
  // Whether the uniform's value differs, to the bit, from the one it holds, which it then takes.
  bool Changes(const char* uniform, std::span<const float> value, GLint& location) const;
  void AttachShader(GLenum type, const char* source, const char* defines);

  GlObject program_{GlObject::Kind::Program};
  mutable std::vector<Name> names_;
  mutable std::vector<Held> held_;
};

// Vertices and 32-bit indices.
class GlGeometry {
 public:
  struct Attribute {
    int count;
    GLenum type;  // Bytes are read as fractions.
    size_t offset;
  };

  // The attributes take the locations 0, 1, ... in order.
  GlGeometry(size_t stride, std::initializer_list<Attribute> attributes);

  template <class Vertex>
  void Fill(const std::vector<Vertex>& vertices, const std::vector<uint32_t>& indices, GLenum usage) {
    Bind();
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof(Vertex), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint32_t), indices.data(), usage);
  }
  void Draw(int firstIndex, int indexCount) const;

 private:
  void Bind() const;

  GlObject array_{GlObject::Kind::VertexArray};
  GlObject vertices_{GlObject::Kind::Buffer}, indices_{GlObject::Kind::Buffer};
};

// Lets a texture be drawn into, with depth, stencil and multisampling.
class GlTarget {
 public:
  // The formats are the texture's own and that of its depth, with or without stencil.
  GlTarget(GLuint texture, int width, int height, int samples, GLenum colorFormat, GLenum depthFormat);

  int Samples() const { return samples_; }
  void BindForDrawing() const { glBindFramebuffer(GL_FRAMEBUFFER, samples_ ? multisampled_ : plain_); }
  void BindForReading() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, plain_); }
  // Brings what was drawn into the texture.
  void Resolve() const;

 private:
  void AttachStorage(const GlObject& buffer, GLenum format, GLenum attachment) const;

  int width_, height_, samples_;
  GlObject plain_{GlObject::Kind::Framebuffer}, multisampled_{GlObject::Kind::Framebuffer};
  GlObject color_{GlObject::Kind::Renderbuffer}, depthStencil_{GlObject::Kind::Renderbuffer};
};
