/*
 * Draws a fixed picture of a backdrop and a grid of lit balls into a texture and times it. The
 * constructor builds the texture, target, program and shapes once, so that DrawMs pays for state,
 * draws and the wait for their end. One geometry holds both shapes, and each draw picks its range
 * of indices.
 */
#include "bench/floor.h"

#include <glm/gtc/matrix_transform.hpp>
#include <numbers>
#include <optional>

#include "bench/measuring.h"
#include "engine/graphics/gl_objects.h"

namespace {

constexpr int kGridSide = 20;
constexpr int kBallSegments = 8;
// Six indices a quad: 8 * 8 * 6 = 384, which is also where the backdrop's indices start.
constexpr int kBallIndices = kBallSegments * kBallSegments * 6;

// The ball has radius 1 about the origin, so a vertex's position is its normal too.
constexpr char kVertexShader[] = R"(
layout(location = 0) in vec3 position;
uniform mat4 transform;
out vec3 normal;
void main() {
  normal = position;
  gl_Position = transform * vec4(position, 1.0);
})";

// The light's direction has length 1, so brightness runs from 0.4 facing away to 1.0 facing it.
constexpr char kFragmentShader[] = R"(
in vec3 normal;
out vec4 result;
void main() { result = vec4(vec3(0.4 + 0.6 * max(dot(normalize(normal), vec3(0.0, 0.6, -0.8)), 0.0)), 1.0); })";

// A ball, followed by the backdrop's two triangles.
void FillShapes(GlGeometry& geometry) {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;
  const auto addQuad = [&](std::array<Vec3, 4> corners) {
    // Has to run before the corners are appended, while the size is still the first corner's
    // index: the second quad gets 4, 5, 6, 4, 6, 7.
    for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) indices.push_back(vertices.size() + corner);
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  };
  const auto onBall = [](int ring, int slice) {
    const float down = std::numbers::pi_v<float> * ring / kBallSegments;
    const float around = 2 * std::numbers::pi_v<float> * slice / kBallSegments;
    return Vec3(std::sin(down) * std::cos(around), std::cos(down), std::sin(down) * std::sin(around));
  };
  for (int ring = 0; ring < kBallSegments; ++ring) {
    for (int slice = 0; slice < kBallSegments; ++slice) {
      addQuad({onBall(ring, slice), onBall(ring + 1, slice), onBall(ring + 1, slice + 1), onBall(ring, slice + 1)});
    }
  }
  // Under the identity transform this fills the view at depth 0.9, behind the balls, which reach
  // only 0.05 either side of 0.
  addQuad({Vec3(-1, -1, 0.9f), Vec3(1, -1, 0.9f), Vec3(1, 1, 0.9f), Vec3(-1, 1, 0.9f)});
  geometry.Fill(vertices, indices, GL_STATIC_DRAW);
}

void DrawPicture(const GlProgram& program, const GlGeometry& shapes) {
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  program.Set("transform", Mat4(1));
  shapes.Draw(kBallIndices, 6);
  for (int ball = 0; ball < kGridSide * kGridSide; ++ball) {
    // Centres of a 20 by 20 grid over -1 to 1: column 0 lies at 1 / 20 - 1 = -0.95, column 19 at
    // 39 / 20 - 1 = 0.95. With a radius of 0.05, neighbours just touch.
    const Vec2 center = (Vec2(ball % kGridSide, ball / kGridSide) * 2.0f + 1.0f) / float{kGridSide} - 1.0f;
    program.Set("transform", glm::scale(glm::translate(Mat4(1), Vec3(center, 0)), Vec3(1.0f / kGridSide)));
    shapes.Draw(0, kBallIndices);
  }
  // Without this wait the time would cover little more than queueing the calls.
  glFinish();
}

}  // namespace

struct FloorPicture::Objects {
  Objects(int width, int height) : texture(GlObject::Kind::Texture), width(width), height(height) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    target.emplace(texture, width, height, 0, GL_RGBA8, GL_DEPTH24_STENCIL8);
    FillShapes(shapes);
  }

  const GlObject texture;
  const int width, height;
  // Optional because it is made in the constructor's body, once the texture has its storage.
  std::optional<GlTarget> target;
  const GlProgram program{kVertexShader, kFragmentShader};
  GlGeometry shapes{sizeof(Vec3), {{3, GL_FLOAT, 0}}};
};

FloorPicture::FloorPicture(int width, int height) : objects_(std::make_unique<Objects>(width, height)) {}

// Defined here, where Objects is complete, as unique_ptr needs to delete it.
FloorPicture::~FloorPicture() = default;

// The game's device sets every state it draws with, so what is switched here needs no undoing. The time is the
// wall clock's, like the game's pictures', since the rasteriser draws on threads of its own.
double FloorPicture::DrawMs() {
  const double start = WallMs();
  objects_->target->BindForDrawing();
  objects_->program.Use();
  glViewport(0, 0, objects_->width, objects_->height);
  // The scissor test and the write masks limit glClear as well, so they are set before the picture
  // begins.
  for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_CULL_FACE}) glDisable(feature);
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  DrawPicture(objects_->program, objects_->shapes);
  return WallMs() - start;
}
