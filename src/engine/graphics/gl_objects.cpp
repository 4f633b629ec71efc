/*
 * Ties GL names to C++ lifetimes and builds programs, geometry and render targets from them. The
 * larger classes hold their names as GlObject members, so these are released even when a
 * constructor throws. Creation, use and destruction all act on the current GL context, and several
 * methods leave their objects bound for the call that follows.
 */
#include "engine/graphics/gl_objects.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cstring>

GlObject::GlObject(Kind kind) : kind_(kind) {
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name_); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name_); break;
    case Kind::Texture: glGenTextures(1, &name_); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name_); break;
    case Kind::Program: name_ = glCreateProgram(); break;
  }
}

GlObject::~GlObject() {
  // A new context may have given the same number to another object, which deleting this one would
  // destroy.
  if (context_ != currentContext_) return;
  switch (kind_) {
    case Kind::Buffer: glDeleteBuffers(1, &name_); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name_); break;
    case Kind::Texture: glDeleteTextures(1, &name_); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name_); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name_); break;
    case Kind::Program: glDeleteProgram(name_); break;
  }
}

GlProgram::GlProgram(const char* vertexSource, const char* fragmentSource, const char* defines) {
  AttachShader(GL_VERTEX_SHADER, vertexSource, defines);
  AttachShader(GL_FRAGMENT_SHADER, fragmentSource, defines);
  glLinkProgram(program_);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (!linked) throw std::runtime_error("the graphics driver cannot link the game's shaders");
}

void GlProgram::AttachShader(GLenum type, const char* source, const char* defines) {
  // The version has to be the first line of a shader, so the defines go after it. The pieces are
  // joined with nothing between them, and the defines must bring their own line ends.
  const char* pieces[] = {"#version 300 es\nprecision highp float;\n", defines, source};
  const GLuint shader = glCreateShader(type);
  glShaderSource(shader, std::size(pieces), pieces, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[256] = {};
  glGetShaderInfoLog(shader, sizeof(message), nullptr, message);
  glAttachShader(program_, shader);
  // An attached shader is only marked here and goes when the program does. Doing this before the
  // throw below keeps a refused shader from being left behind.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("the graphics driver refuses a shader: {}", message));
}

bool GlProgram::Changes(const char* uniform, std::span<const float> value, GLint& location) const {
  // This compares pointers, not text. The same name at another address gets a second entry, but
  // both lead to one location and so to one held value.
  auto name = std::ranges::find(names_, uniform, &Name::name);
  if (name == names_.end()) name = names_.insert(names_.end(), {uniform, glGetUniformLocation(program_, uniform)});
  location = name->location;
  auto held = std::ranges::find(held_, location, &Held::location);
  const size_t bytes = value.size_bytes();
  // The first value for a location always goes through, as nothing is held yet. Names the program
  // lacks share location -1, which GL ignores when setting.
  if (held != held_.end() && std::memcmp(held->value.data(), value.data(), bytes) == 0) return false;
  if (held == held_.end()) held = held_.insert(held_.end(), {location, {}});
  std::memcpy(held->value.data(), value.data(), bytes);
  return true;
}

void GlProgram::Set(const char* uniform, Vec3 value) const {
  GLint location = -1;
  // GL sets uniforms on the program in use, so Use has to come first; the value is noted as held
  // either way, and a later Set of the same value would be skipped.
  if (Changes(uniform, std::span(glm::value_ptr(value), 3), location)) glUniform3fv(location, 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, Vec4 value) const {
  GLint location = -1;
  if (Changes(uniform, std::span(glm::value_ptr(value), 4), location)) glUniform4fv(location, 1, glm::value_ptr(value));
}

void GlProgram::Set(const char* uniform, const Mat4& value) const {
  GLint location = -1;
  if (Changes(uniform, std::span(glm::value_ptr(value), 16), location)) {
    // No transposing is needed, as glm stores matrices by column, the way GL reads them.
    glUniformMatrix4fv(location, 1, GL_FALSE, glm::value_ptr(value));
  }
}

GlGeometry::GlGeometry(size_t stride, std::initializer_list<Attribute> attributes) {
  // The attribute pointers below refer to whichever vertex buffer is bound as they are set, and
  // are kept in the bound vertex array.
  Bind();
  GLuint location = 0;
  for (const auto& [count, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, stride, reinterpret_cast<void*>(offset));
  }
}

void GlGeometry::Bind() const {
  // The array has to be bound first, because it records the index buffer bound after it; in the
  // other order that buffer would attach to the previous array.
  glBindVertexArray(array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
}

void GlGeometry::Draw(int firstIndex, int indexCount) const {
  glBindVertexArray(array_);
  // The array brings its index buffer along, so binding it is enough. The start is given in bytes:
  // index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(firstIndex * sizeof(uint32_t)));
}

GlTarget::GlTarget(GLuint texture, int width, int height, int samples, GLenum colorFormat, GLenum depthFormat)
    : width_(width), height_(height), samples_(samples) {
  glBindFramebuffer(GL_FRAMEBUFFER, plain_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  // Depth storage has to go to the framebuffer that is drawn into, which is the plain one without
  // multisampling. AttachStorage works on whichever is bound.
  BindForDrawing();
  // Resolving copies between buffers of one format only.
  if (samples) AttachStorage(color_, colorFormat, GL_COLOR_ATTACHMENT0);
  AttachStorage(depthStencil_, depthFormat,
                depthFormat == GL_DEPTH_COMPONENT16 ? GL_DEPTH_ATTACHMENT : GL_DEPTH_STENCIL_ATTACHMENT);
}

void GlTarget::AttachStorage(const GlObject& buffer, GLenum format, GLenum attachment) const {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  // Zero samples gives ordinary storage, so one call serves both cases.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples_, format, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void GlTarget::Resolve() const {
  // Without multisampling, drawing went straight into the texture.
  if (!samples_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
  // Only colour is copied, not depth or stencil. Afterwards the plain framebuffer stays bound for
  // drawing, so more drawing into this target needs BindForDrawing again.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
