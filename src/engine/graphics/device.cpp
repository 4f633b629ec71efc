#include "engine/graphics/device.h"

#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/graphics/gl_objects.h"
#include "engine/graphics/shaders.h"

namespace {

using Operation = DrawList::Operation;

// The light follows the camera, so that models look the same in every room and inside windows.
constexpr Vec3 kToLightInView(-0.38f, 0.4f, -0.83f);
constexpr Vec3 kDirtColor(0.55f, 0.42f, 0.26f);

// GL counts rows from the bottom. Drawing upside down gives textures their top row first, like bitmaps.
const Mat4 kUpsideDown = glm::scale(Mat4(1), Vec3(1, -1, 1));

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Between Cairo's order of channels and GL's.
void SwapRedAndBlue(Bitmap& bitmap) {
  for (uint32_t& pixel : bitmap.pixels) pixel = (pixel & 0xFF00FF00) | (pixel >> 16 & 0xFF) | (pixel & 0xFF) << 16;
}

void Apply(const DrawList::State& state, Vec2 pixelSize) {
  const glm::ivec2 min = glm::round(state.clip.min), max = glm::round(state.clip.max);
  Enable(GL_SCISSOR_TEST, state.clip.Size() != pixelSize);
  glScissor(min.x, static_cast<int>(pixelSize.y) - max.y, max.x - min.x, max.y - min.y);
  Enable(GL_DEPTH_TEST, state.behindSolids);

  const bool shown = state.writtenMaskBit == 0;
  glColorMask(shown, shown, shown, shown);
  Enable(GL_STENCIL_TEST, state.maskBits || state.writtenMaskBit);
  glStencilFunc(GL_EQUAL, state.maskValue | state.writtenMaskBit, state.maskBits);
  glStencilMask(state.writtenMaskBit);
}

float FlushPulse() { return 0.33f + 0.17f * static_cast<float>(std::sin(Frame::Time() * 7)); }

}  // namespace

struct Device::Pipeline {
  using Vertex = DrawList::Vertex;

  GlProgram plain{kFlatVertexShader, kFlatFragmentShader};
  GlProgram textured{kFlatVertexShader, kFlatFragmentShader, "#define TEXTURED\n"};
  GlProgram mask{kFlatVertexShader, kFlatFragmentShader, "#define TEXTURED\n#define MASK\n"};
  GlProgram mesh{kMeshVertexShader, kMeshFragmentShader};
  GlProgram dirtyMesh{kMeshVertexShader, kMeshFragmentShader, "#define DIRTY\n"};
  GlGeometry triangles{sizeof(Vertex),
                       {{3, GL_FLOAT, offsetof(Vertex, position)},
                        {2, GL_FLOAT, offsetof(Vertex, uv)},
                        {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                        {1, GL_FLOAT, offsetof(Vertex, grayscale)}}};
};

struct Device::TextureResource : DeviceResource {
  GlObject texture{GlObject::Kind::Texture};
  std::optional<GlTarget> target;
};

struct Device::MeshResource : DeviceResource {
  GlGeometry geometry{sizeof(MeshVertex),
                      {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                       {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                       {4, GL_FLOAT, offsetof(MeshVertex, color)},
                       {2, GL_FLOAT, offsetof(MeshVertex, glow)}}};
  int solidIndices = 0, seeThroughIndices = 0;
};

Device::Device(int samples) : pipeline_(std::make_unique<Pipeline>()), samples_(samples) {
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glDisable(GL_DITHER);
}

Device::~Device() {
  pipeline_.reset();
  GlObject::ContextEnded();
}

bool Device::IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return Contains(name, "llvmpipe") || Contains(name, "softpipe");
}

void Device::Finish() { glFinish(); }

Device::TextureResource& Device::Upload(Texture& texture) {
  const bool isNew = !texture.resource_;
  if (isNew) texture.resource_ = std::make_unique<TextureResource>();
  auto& resource = static_cast<TextureResource&>(*texture.resource_);
  glBindTexture(GL_TEXTURE_2D, resource.texture);
  if (isNew) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width(), texture.Height());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  for (auto& [x, y, bitmap] : std::exchange(texture.pending_, {})) {
    SwapRedAndBlue(bitmap);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
  }
  return resource;
}

Device::MeshResource& Device::Upload(Mesh& mesh) {
  if (!mesh.resource_) {
    auto resource = std::make_unique<MeshResource>();
    Triangles triangles;
    const auto tessellate = [&](bool seeThrough) {
      const size_t before = triangles.indices.size();
      for (const Shape& shape : mesh.Shapes()) {
        if (shape.IsSeeThrough() == seeThrough) Tessellate(shape, triangles);
      }
      return triangles.indices.size() - before;
    };
    resource->solidIndices = tessellate(false);
    resource->seeThroughIndices = tessellate(true);
    resource->geometry.Fill(triangles.vertices, triangles.indices, GL_STATIC_DRAW);
    mesh.resource_ = std::move(resource);
  }
  return static_cast<MeshResource&>(*mesh.resource_);
}

void Device::BeginPicture(Texture& target) {
  TextureResource& resource = Upload(target);
  if (!resource.target) resource.target.emplace(resource.texture, target.Width(), target.Height(), samples_);
  resource.target->BindForDrawing();
  glViewport(0, 0, target.Width(), target.Height());
}

void Device::EndPicture(Texture& target) { Upload(target).target->Resolve(); }

void Device::Draw(const DrawList& list, std::optional<Color> background) {
  const DrawView& view = list.View();
  const DrawList::State unrestricted{.clip = {Vec2(0), view.pixelSize}};
  Apply(unrestricted, view.pixelSize);
  glDepthMask(GL_TRUE);
  glStencilMask(0xFF);
  if (background) {
    const auto [r, g, b, a] = *background;
    glClearColor(r * a, g * a, b * a, a);
  }
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));

  pipeline_->triangles.Fill(list.Vertices(), list.Indices(), GL_STREAM_DRAW);
  // They were added farthest first; nearest first lets the depth test skip what is hidden.
  const auto& solids = list.WorldSolids();
  std::for_each(solids.rbegin(), solids.rend(), [&](const auto& command) { Run(command, view); });
  for (const auto& command : list.Commands()) Run(command, view);
  Apply(unrestricted, view.pixelSize);
}

void Device::Run(const DrawList::Command& command, const DrawView& view) {
  Apply(command.state, view.pixelSize);
  glDepthMask(command.operation == Operation::SolidShapes || command.operation == Operation::ClearDepth);
  switch (command.operation) {
    case Operation::ClearDepth: return glClear(GL_DEPTH_BUFFER_BIT);
    case Operation::ClearMask: return glClear(GL_STENCIL_BUFFER_BIT);
    case Operation::Triangles: DrawTriangles(command, view); break;
    case Operation::SolidShapes:
    case Operation::SeeThroughShapes: DrawShapes(command, view); break;
  }
  ++drawCalls_;
}

void Device::DrawTriangles(const DrawList::Command& command, const DrawView& view) {
  const GlProgram* program = &pipeline_->plain;
  if (command.texture) {
    Upload(*command.texture);
    program = command.state.writtenMaskBit ? &pipeline_->mask : &pipeline_->textured;
  }
  program->Use();
  program->Set("viewProjection", kUpsideDown * view.viewProjection);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  pipeline_->triangles.Draw(command.firstIndex, command.indexCount);
}

void Device::DrawShapes(const DrawList::Command& command, const DrawView& view) {
  const SurfaceLook& look = command.look;
  const GlProgram& program = look.dirt > 0 ? pipeline_->dirtyMesh : pipeline_->mesh;
  const glm::mat3 linear(command.transform);
  program.Use();
  program.Set("modelViewProjection", kUpsideDown * view.viewProjection * command.transform);
  program.Set("normalMatrix", Mat4(glm::transpose(glm::inverse(linear))));
  program.Set("toLight", view.rotation * kToLightInView);
  program.Set("toEye", view.rotation * -kForward);
  program.Set("tint", Vec4(look.tint.r, look.tint.g, look.tint.b, look.tint.a));
  program.Set("effects", Vec4(look.grayscale, look.impatience * FlushPulse(), look.frost, !look.lit));
  if (look.dirt > 0) program.Set("dirt", Vec4(kDirtColor, look.dirt));

  const bool solid = command.operation == Operation::SolidShapes;
  Enable(GL_BLEND, !solid || look.tint.a < 1);
  glEnable(GL_CULL_FACE);
  glFrontFace(glm::determinant(linear) < 0 ? GL_CW : GL_CCW);
  const MeshResource& mesh = Upload(*command.mesh);
  mesh.geometry.Draw(solid ? 0 : mesh.solidIndices, solid ? mesh.solidIndices : mesh.seeThroughIndices);
}

Bitmap Device::Read(Texture& picture) {
  Bitmap bitmap(picture.Width(), picture.Height());
  Upload(picture).target->BindForReading();
  glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
  SwapRedAndBlue(bitmap);
  return bitmap;
}

void Device::CopyToWindow(Texture& picture) {
  const int width = picture.Width(), height = picture.Height();
  Upload(picture).target->BindForReading();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
