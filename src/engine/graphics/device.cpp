#include "engine/graphics/device.h"

#include "engine/core/frame.h"
#include "engine/core/text.h"
#include "engine/core/worker_pool.h"
#include "engine/graphics/gl_objects.h"
#include "engine/graphics/shaders.h"

namespace {

using Operation = DrawList::Operation;

constexpr int kSamples = 4;
// OpenGL ES 3.2 copies between textures without drawing.
constexpr int kFirstVersionCopyingImages = 32;
// Moving a mesh this small on the processor costs less than a draw call of its own.
constexpr size_t kMostBatchedVertices = 600;
// A larger mesh that stands still under a still camera is drawn with only what it can show from there (see Framing).
// So many triangles a frame are looked at for that, in all, some tenths of a millisecond, so that a camera coming to
// rest over a large room spreads the work over a few frames. Each of a detail's few framings is dropped once it has
// not been drawn for a few frames.
constexpr size_t kMostFramedTrianglesPerFrame = 12000;
constexpr size_t kMostFramings = 6;
constexpr int64_t kFramingFrames = 3;

// The light follows the camera, so that models look the same in every room and inside windows.
constexpr Vec3 kToLightInView(-0.38f, 0.4f, -0.83f);
constexpr Vec3 kDirtColor(0.55f, 0.42f, 0.26f);

// GL counts rows from the bottom. Drawing upside down gives textures their top row first, like bitmaps.
const Mat4 kUpsideDown = glm::scale(Mat4(1), Vec3(1, -1, 1));

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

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

bool IsSoftware() {
  const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return Contains(name, "llvmpipe") || Contains(name, "softpipe");
}

struct MeshGeometry : GlGeometry {
  MeshGeometry()
      : GlGeometry(sizeof(MeshVertex), {{3, GL_FLOAT, offsetof(MeshVertex, position)},
                                        {3, GL_FLOAT, offsetof(MeshVertex, normal)},
                                        {4, GL_FLOAT, offsetof(MeshVertex, color)},
                                        {2, GL_FLOAT, offsetof(MeshVertex, glow)}}) {}
};

bool IsPlain(const SurfaceLook& look) {
  return look.lit && look.tint == Color() && look.grayscale + look.impatience + look.frost + look.dirt == 0;
}

// Whether the triangle is sure to show nothing: it lies wholly beyond one side of the view, or it faces away from the
// camera beyond doubt. Anything near an edge, a corner of the camera or a turn of its face is kept, so that what is
// thrown away is what the rasteriser would have thrown away itself.
bool ShowsNothing(const std::array<Vec4, 3>& clip, bool frontTurnsLeft) {
  for (int axis = 0; axis < 3; ++axis) {
    const auto beyond = [&](float side) {
      return std::ranges::all_of(clip, [&](const Vec4& at) {
        const float past = side * at[axis] - at.w;
        return past > 1e-5f * (std::abs(at[axis]) + std::abs(at.w));
      });
    };
    if (beyond(1) || beyond(-1)) return true;
  }
  constexpr float kNearest = 1e-3f;
  if (std::ranges::any_of(clip, [](const Vec4& at) { return at.w < kNearest; })) return false;
  const Vec2 a = Vec2(clip[0]) / clip[0].w, b = Vec2(clip[1]) / clip[1].w, c = Vec2(clip[2]) / clip[2].w;
  const float turn = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  // A turn this small, next to the sizes it comes from, may be the rounding of the sums; and it is less than a tenth
  // of a pixel's area at any size the game draws.
  const float size = std::abs((b.x - a.x) * (c.y - a.y)) + std::abs((c.x - a.x) * (b.y - a.y));
  return (frontTurnsLeft ? -turn : turn) > std::max(1e-7f, 1e-4f * size);
}

// Appends the part's first triangles that may show under the view, moved by the transform, with the vertices they use.
void AppendShown(const Triangles& part, int indexCount, const Mat4& transform, const Mat4& toClip, Triangles& batch) {
  const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(transform)));
  static thread_local std::vector<Vec3> placed;
  static thread_local std::vector<Vec4> clip;
  static thread_local std::vector<uint32_t> renumbered;
  placed.resize(part.vertices.size());
  clip.resize(part.vertices.size());
  renumbered.assign(part.vertices.size(), UINT32_MAX);
  for (size_t i = 0; i < part.vertices.size(); ++i) {
    placed[i] = transform * Vec4(part.vertices[i].position, 1);
    clip[i] = toClip * Vec4(placed[i], 1);
  }
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const std::array corners{part.indices[i], part.indices[i + 1], part.indices[i + 2]};
    if (ShowsNothing({clip[corners[0]], clip[corners[1]], clip[corners[2]]}, true)) continue;
    for (const uint32_t corner : corners) {
      if (renumbered[corner] == UINT32_MAX) {
        renumbered[corner] = batch.vertices.size();
        MeshVertex vertex = part.vertices[corner];
        vertex.position = placed[corner];
        vertex.normal = forNormals * vertex.normal;
        batch.vertices.push_back(vertex);
      }
      batch.indices.push_back(renumbered[corner]);
    }
  }
}

float FlushPulse() { return 0.33f + 0.17f * static_cast<float>(std::sin(Frame::Time() * 7)); }

// So many calls back a list's triangles look for one that they may join.
constexpr int kMostCallsPassed = 32;
// What a triangle covers lies within this many pixels of its corners, however the device rounds them or samples it.
constexpr float kCoverageMargin = 1;

// The pixels that the command's triangles may cover, or none where a corner lies behind the camera or is no number:
// such triangles are taken to cover the whole picture.
std::optional<Rect> CoverageOf(const DrawList& list, const DrawList::Command& command) {
  const DrawView& view = list.View();
  Rect box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  const auto& vertices = list.Vertices();
  const auto& indices = list.Indices();
  for (int i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
    const Vec4 clip = view.viewProjection * Vec4(vertices[indices[i]].position, 1);
    if (!(clip.w > 0)) return std::nullopt;
    const Vec2 at = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view.pixelSize;
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) return std::nullopt;
    box = {glm::min(box.min, at), glm::max(box.max, at)};
  }
  return Rect{box.min - kCoverageMargin, box.max + kCoverageMargin};
}

bool MayOverlap(const std::optional<Rect>& a, const std::optional<Rect>& b) {
  if (!a || !b) return true;
  return a->min.x < b->max.x && b->min.x < a->max.x && a->min.y < b->max.y && b->min.y < a->max.y;
}

// Whether triangles may be drawn in the call of a batch: with its state, and with its texture, or with none. The
// textured program shows untextured triangles in their colours alone, as the plain one does, but where they write a
// mask, which it cuts at half their opacity.
bool MayJoin(const DrawList::Command& batch, const DrawList::Command& triangles) {
  if (batch.operation != Operation::Triangles || batch.state != triangles.state) return false;
  if (batch.texture == triangles.texture) return true;
  return triangles.state.writtenMaskBit == 0 && (!batch.texture || !triangles.texture);
}

}  // namespace

// The calls that play a list, in order. Triangles join the call of earlier ones that they may join, though others lie
// between, where none of those between may cover a pixel of theirs: each pixel is then blended in the order of the
// list, and so comes out the same, in fewer calls. A window's panels and its words, on two pages of the atlas, would
// otherwise change textures at every label; its models and its clears are drawn where they stand.
struct Device::Playback {
  struct Call {
    DrawList::Command command;  // for triangles, their first command, with the batch's texture and indices
    // Of each of the list's commands that it draws: its indices, as first and count, and what it may cover.
    std::vector<std::pair<int, int>> ranges;
    std::vector<std::optional<Rect>> coverages;

    bool MayOverlap(const std::optional<Rect>& coverage) const {
      return std::ranges::any_of(coverages, [&](const auto& mine) { return ::MayOverlap(mine, coverage); });
    }
  };

  void Plan(const DrawList& list) {
    calls.clear();
    for (const auto& command : list.Commands()) {
      if (command.operation != Operation::Triangles) {
        calls.push_back({command, {}, {}});
        continue;
      }
      const std::optional<Rect> coverage = CoverageOf(list, command);
      // The earliest call that they may join and reach, so that what follows them finds the most room to join calls
      // of its own: a window's next panel joins the call of the first, past the words on the one before it, and
      // leaves the call of those words for its own.
      Call* joined = nullptr;
      for (auto call = calls.rbegin(); call != calls.rend() && call - calls.rbegin() < kMostCallsPassed; ++call) {
        if (call->command.operation != Operation::Triangles) break;
        const bool overlaps = call->MayOverlap(coverage);
        if (MayJoin(call->command, command)) joined = &*call;
        if (overlaps) break;
      }
      if (!joined) {
        calls.push_back({command, {}, {}});
        joined = &calls.back();
      } else if (!joined->command.texture) {
        joined->command.texture = command.texture;
      }
      joined->ranges.emplace_back(command.firstIndex, command.indexCount);
      joined->coverages.push_back(coverage);
    }
    // The indices in the order of the calls.
    indices.clear();
    for (Call& call : calls) {
      call.command.firstIndex = static_cast<int>(indices.size());
      for (const auto& [first, count] : call.ranges) {
        indices.insert(indices.end(), list.Indices().begin() + first, list.Indices().begin() + first + count);
      }
      call.command.indexCount = static_cast<int>(indices.size()) - call.command.firstIndex;
    }
  }

  std::vector<Call> calls;
  std::vector<uint32_t> indices;
};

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
  Triangles smallMeshes;
  MeshGeometry smallMeshGeometry;
};

// What a software rasteriser compiles a shader of its own for, as far as the device's drawing varies it. Sampling is
// the same for every texture (linear, clamped, one level), and each program has its one layout of vertices.
struct Device::DrawState {
  const GlProgram* program = nullptr;
  bool blends = false, writesColour = true, writesDepth = false, testsDepth = false;
  uint8_t stencilRead = 0, stencilWritten = 0;  // the stencil's masks; it is tested where either is set
  GLenum textureFormat = 0;                     // none for untextured triangles and meshes
  bool textureWidePowerOfTwo = false, textureHighPowerOfTwo = false;
  GLenum targetColour = 0, targetDepth = 0;
  int targetSamples = 0;

  void Sample(GLenum format, int width, int height) {
    const auto powerOfTwo = [](int side) { return side > 0 && (side & (side - 1)) == 0; };
    textureFormat = format;
    textureWidePowerOfTwo = powerOfTwo(width);
    textureHighPowerOfTwo = powerOfTwo(height);
  }
  auto operator<=>(const DrawState&) const = default;
};

struct Device::StatesMet {
  std::set<DrawState> met, metAsMade;
  DrawState target;  // the formats and samples of the picture being drawn, for the states of its draws
};

struct Device::TextureResource : DeviceResource {
  GlObject texture{GlObject::Kind::Texture};
  std::optional<GlTarget> target;
  // What draws sample, where it is not the texture itself (see KeepShown).
  std::optional<GlObject> shown;
};

namespace {

// A mesh's triangles for one scale, the solid ones first: made on any thread, as they touch nothing else.
struct Tessellation {
  Tessellation(const Mesh& mesh, float pixelsPerUnit) {
    const auto tessellate = [&](bool seeThrough) {
      const size_t before = triangles.indices.size();
      for (const Shape& shape : mesh.Shapes()) {
        if (shape.IsSeeThrough() == seeThrough) Tessellate(shape, pixelsPerUnit, triangles);
      }
      return triangles.indices.size() - before;
    };
    solidIndices = tessellate(false);
    seeThroughIndices = tessellate(true);
  }

  Triangles triangles;
  int solidIndices = 0, seeThroughIndices = 0;
};

// The scale that a mesh is tessellated for, in doublings of its pixels a unit, drawn under that transform grown by
// that much.
int DetailLevel(const Mesh& mesh, const Mat4& transform, const DrawView& view, float stretch = 1) {
  const Vec4 centre = view.viewProjection * (transform * Vec4(mesh.LocalBounds().Center(), 1));
  const Vec4 up = view.viewProjection * Vec4(view.rotation * kUp, 0);
  const float pixelsPerUnit = std::abs(up.y / centre.w) * view.pixelSize.y / 2 * LargestScale(transform) * stretch;
  return std::clamp(RoundToInt(std::log2(pixelsPerUnit)), Device::kLeastDetail, Device::kMostDetail);
}

int DetailLevel(const DrawList::Command& command, const DrawView& view) {
  return DetailLevel(*command.mesh, command.transform, view);
}

float PixelsPerUnitOf(int detail) { return static_cast<float>(1 << detail); }

}  // namespace

// A mesh drawn again and again with one transform, under one camera: its triangles that may show from there, in their
// order, with the vertices they use. The rasteriser would shade every vertex and set up every triangle of the mesh only
// to throw most of a room's away, as they face the wall or lie off the picture. A framing is made a slice at a time.
struct Device::Framing {
  Mat4 modelViewProjection;
  bool frontTurnsLeft = true;
  int64_t lastDrawn = 0;
  bool started = false;
  size_t nextIndex = 0;
  std::vector<uint32_t> kept;
  std::unique_ptr<MeshGeometry> geometry;  // once made
  int solidIndices = 0, seeThroughIndices = 0;

  // Looks at up to so many more of the detail's triangles, and takes that many off the budget.
  void MakeSome(const Detail& detail, size_t& triangleBudget);
};

// A mesh's triangles for one scale, handed to the device.
struct Device::Detail {
  explicit Detail(Tessellation made)
      : triangles(std::move(made.triangles)),
        solidIndices(made.solidIndices),
        seeThroughIndices(made.seeThroughIndices) {
    geometry.Fill(triangles.vertices, triangles.indices, GL_STATIC_DRAW);
  }

  bool Batches() const { return triangles.vertices.size() <= kMostBatchedVertices; }

  MeshGeometry geometry;
  Triangles triangles;
  int solidIndices = 0, seeThroughIndices = 0;
  std::vector<Framing> framings;
};

struct Device::MeshResource : DeviceResource {
  std::map<int, Detail> details;
};

void Device::Framing::MakeSome(const Detail& detail, size_t& triangleBudget) {
  const auto& [vertices, indices] = detail.triangles;
  const size_t solidEnd = detail.solidIndices, end = indices.size();
  const size_t until = std::min(end, nextIndex + 3 * triangleBudget);
  triangleBudget -= (until - nextIndex) / 3;
  const auto clipAt = [&](uint32_t index) { return modelViewProjection * Vec4(vertices[index].position, 1); };
  for (; nextIndex < until; nextIndex += 3) {
    if (nextIndex == solidEnd) solidIndices = kept.size();
    const std::array corners{indices[nextIndex], indices[nextIndex + 1], indices[nextIndex + 2]};
    if (ShowsNothing({clipAt(corners[0]), clipAt(corners[1]), clipAt(corners[2])}, frontTurnsLeft)) continue;
    kept.insert(kept.end(), corners.begin(), corners.end());
  }
  if (nextIndex < end) return;
  if (solidEnd == end) solidIndices = kept.size();
  seeThroughIndices = kept.size() - solidIndices;
  // Only the vertices that the kept triangles use, in the order they first use them.
  Triangles framed;
  std::vector<uint32_t> renumbered(vertices.size(), UINT32_MAX);
  for (const uint32_t index : kept) {
    if (renumbered[index] == UINT32_MAX) {
      renumbered[index] = framed.vertices.size();
      framed.vertices.push_back(vertices[index]);
    }
    framed.indices.push_back(renumbered[index]);
  }
  geometry = std::make_unique<MeshGeometry>();
  geometry->Fill(framed.vertices, framed.indices, GL_STATIC_DRAW);
  kept = {};
}

Device::Device()
    : multisampled(!IsSoftware()),
      pipeline_(std::make_unique<Pipeline>()),
      playback_(std::make_unique<Playback>()),
      statesMet_(std::make_unique<StatesMet>()),
      copiesImages_(epoxy_gl_version() >= kFirstVersionCopyingImages) {
  ++live_;
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  glDisable(GL_DITHER);
  if (!multisampled) MeetTheGamesStates();
}

Device::~Device() {
  --live_;
  playback_.reset();
  pipeline_.reset();
  GlObject::ContextEnded();
}

void Device::Finish() { glFinish(); }

namespace {

GLenum ColorFormatOf(const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  switch (target ? target->Format() : RenderTextureFormat::Default) {
    case RenderTextureFormat::RGB565: return GL_RGB565;
    case RenderTextureFormat::ARGB4444: return GL_RGBA4;
    case RenderTextureFormat::Default: break;
  }
  return GL_RGBA8;
}

GLenum DepthFormatOf(const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  const bool small = target && target->depthStencilFormat == DepthStencilFormat::D16_UNorm;
  return small ? GL_DEPTH_COMPONENT16 : GL_DEPTH24_STENCIL8;
}

}  // namespace

namespace {

// Storage for the texture bound, sampled as every texture of the game is.
void GiveStorage(const Texture& texture) {
  glTexStorage2D(GL_TEXTURE_2D, 1, ColorFormatOf(texture), texture.Width(), texture.Height());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace

Device::TextureResource& Device::Upload(Texture& texture) {
  const bool isNew = !texture.resource_;
  if (isNew) texture.resource_ = std::make_unique<TextureResource>();
  auto& resource = static_cast<TextureResource&>(*texture.resource_);
  glBindTexture(GL_TEXTURE_2D, resource.texture);
  if (isNew) GiveStorage(texture);
  texturesStored_ += isNew;
  for (auto& [x, y, bitmap, inDeviceOrder] : std::exchange(texture.pending_, {})) {
    if (!inDeviceOrder) SwapRedAndBlue(bitmap);
    pixelsUploaded_ += int64_t{bitmap.width} * bitmap.height;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Bytes());
  }
  return resource;
}

Device::Detail& Device::DetailFor(const DrawList::Command& command, const DrawView& view) {
  Mesh& mesh = *command.mesh;
  const int detail = DetailLevel(command, view);
  if (!mesh.resource_) mesh.resource_ = std::make_unique<MeshResource>();
  auto& details = static_cast<MeshResource&>(*mesh.resource_).details;
  const auto found = details.find(detail);
  if (found != details.end()) return found->second;
  ++detailsMade_;
  return details.try_emplace(detail, Tessellation(mesh, PixelsPerUnitOf(detail))).first->second;
}

void Device::MakeDetails(const std::vector<const DrawList*>& lists) {
  Wanted wanted;
  for (const DrawList* list : lists) {
    for (const auto* commands : {&list->WorldSolids(), &list->Commands()}) {
      for (const auto& command : *commands) {
        if (command.mesh) wanted.Add(*command.mesh, DetailLevel(command, list->View()));
      }
    }
  }
  Make(wanted.pairs);
}

void Device::MakeDetailsAhead(const std::vector<Ref<Mesh>>& meshes, std::span<const int> details) {
  if (!Exists()) return;
  Wanted wanted;
  for (const int detail : details) {
    for (const Ref<Mesh>& mesh : meshes) {
      if (mesh) wanted.Add(*mesh, detail);
    }
  }
  Make(wanted.pairs);
}

int Device::MakeDetailsAhead(std::span<const DrawRehearsal::Model> models, float leastStretch, float mostStretch,
                             int most) {
  if (!Exists()) return 0;
  Wanted wanted;
  for (const DrawRehearsal::Model& model : models) {
    if (!model.mesh) continue;
    // A frame on the way to rest draws it at a scale between the two, and so at a detail between theirs.
    const int least = DetailLevel(*model.mesh, model.transform, model.view, std::min(leastStretch, 1.0f));
    const int largest =
        DetailLevel(*model.mesh, model.transform, model.view, std::max({model.restingStretch, mostStretch, 1.0f}));
    for (int detail = least; detail <= largest; ++detail) wanted.Add(*model.mesh, detail);
  }
  if (std::ssize(wanted.pairs) > most) wanted.pairs.resize(most);
  Make(wanted.pairs);
  return static_cast<int>(wanted.pairs.size());
}

void Device::Wanted::Add(Mesh& mesh, int detail) {
  if (mesh.resource_ && static_cast<MeshResource&>(*mesh.resource_).details.contains(detail)) return;
  if (std::ranges::find(pairs, std::pair(&mesh, detail)) == pairs.end()) pairs.emplace_back(&mesh, detail);
}

// Tessellates each mesh at its detail on the workers and beside them, and hands the triangles to GL in turn.
void Device::Make(const std::vector<std::pair<Mesh*, int>>& wanted) {
  if (wanted.empty()) return;
  std::vector<std::optional<Tessellation>> made(wanted.size());
  WorkerPool::ForEach(wanted.size(),
                      [&](size_t i) { made[i].emplace(*wanted[i].first, PixelsPerUnitOf(wanted[i].second)); });
  for (size_t i = 0; i < wanted.size(); ++i) {
    auto& [mesh, detail] = wanted[i];
    if (!mesh->resource_) mesh->resource_ = std::make_unique<MeshResource>();
    static_cast<MeshResource&>(*mesh->resource_).details.try_emplace(detail, std::move(*made[i]));
  }
  detailsMade_ += static_cast<int>(wanted.size());
}

void Device::UploadPending(const std::vector<const DrawList*>& lists) {
  for (const DrawList* list : lists) {
    for (const auto& command : list->Commands()) {
      if (command.texture && !command.texture->pending_.empty()) Upload(*command.texture);
    }
  }
}

void Device::BeginPicture(Texture& target) {
  TextureResource& resource = Upload(target);
  const int samples = multisampled ? kSamples : 0;
  if (!resource.target || resource.target->Samples() != samples) {
    resource.target.emplace(resource.texture, target.Width(), target.Height(), samples, ColorFormatOf(target),
                            DepthFormatOf(target));
  }
  resource.target->BindForDrawing();
  glViewport(0, 0, target.Width(), target.Height());
  DrawState& drawn = statesMet_->target;
  drawn.targetColour = ColorFormatOf(target);
  drawn.targetDepth = DepthFormatOf(target);
  drawn.targetSamples = samples;
}

void Device::EndPicture(Texture& target) { Upload(target).target->Resolve(); }

void Device::KeepShown(Texture& picture) {
  if (!copiesImages_) return;
  TextureResource& resource = Upload(picture);
  if (!resource.shown) {
    resource.shown.emplace(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, *resource.shown);
    GiveStorage(picture);
    ++texturesStored_;
  }
  glCopyImageSubData(resource.texture, GL_TEXTURE_2D, 0, 0, 0, 0, *resource.shown, GL_TEXTURE_2D, 0, 0, 0, 0,
                     picture.Width(), picture.Height(), 1);
}

void Device::BindToSample(Texture& texture) {
  const TextureResource& resource = Upload(texture);
  if (resource.shown) glBindTexture(GL_TEXTURE_2D, *resource.shown);
}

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

  playback_->Plan(list);
  pipeline_->triangles.Fill(list.Vertices(), playback_->indices, GL_STREAM_DRAW);
  DrawWorldSolids(list);
  for (const auto& call : playback_->calls) Run(call.command, view);
  playback_->calls.clear();  // which holds the textures and meshes of the list
  Apply(unrestricted, view.pixelSize);
}

void Device::DrawWorldSolids(const DrawList& list) {
  Triangles& batch = pipeline_->smallMeshes;
  batch.vertices.clear();
  batch.indices.clear();
  // Drawn as by UseMeshProgram with no transform of their own, and none is mirrored.
  const Mat4 toClip = kUpsideDown * list.View().viewProjection;
  // They were added farthest first; nearest first lets the depth test skip what is hidden.
  for (auto solid = list.WorldSolids().rbegin(); solid != list.WorldSolids().rend(); ++solid) {
    const Detail& detail = DetailFor(*solid, list.View());
    const bool mirrored = glm::determinant(glm::mat3(solid->transform)) <= 0;
    if (!detail.Batches() || mirrored || !IsPlain(solid->look)) {
      Run(*solid, list.View());
    } else {
      AppendShown(detail.triangles, detail.solidIndices, solid->transform, toClip, batch);
    }
  }
  if (batch.indices.empty()) return;

  Apply(list.WorldSolids().front().state, list.View().pixelSize);
  glDepthMask(GL_TRUE);
  UseMeshProgram({.operation = Operation::SolidShapes, .state = list.WorldSolids().front().state, .transform = Mat4(1)},
                 list.View());
  pipeline_->smallMeshGeometry.Fill(batch.vertices, batch.indices, GL_STREAM_DRAW);
  pipeline_->smallMeshGeometry.Draw(0, batch.indices.size());
  ++drawCalls_;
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

void Device::ForgetStatesMet() { statesMet_->met = statesMet_->metAsMade; }

// Draws a triangle that covers nothing with each state that the game's pictures are drawn with, into a picture of the
// screen's formats and with textures of the atlas's sizes and of a held picture's, so that the rasteriser compiles
// their shaders where the game loads, rather than in the frame of a window or a lesson's line that first draws with
// one: her figure and what is drawn over it had first been drawn in her line's first frame in the lobby, and a
// window's first list in a mask in the frame that opened it. Meshes are drawn depth-tested, solid, see-through or
// tinted; triangles with and without the depth test, within a mask or not, and into one.
void Device::MeetTheGamesStates() {
  constexpr int kSide = 2;
  GlObject picture{GlObject::Kind::Texture};
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSide, kSide);
  const GlTarget target(picture, kSide, kSide, 0, GL_RGBA8, GL_DEPTH24_STENCIL8);
  target.BindForDrawing();
  glViewport(0, 0, kSide, kSide);
  statesMet_->target = {.targetColour = GL_RGBA8, .targetDepth = GL_DEPTH24_STENCIL8, .targetSamples = 0};

  // A page of the atlas has sides of a power of two, and a held picture those of what it holds.
  struct Sampled {
    GlObject texture{GlObject::Kind::Texture};
    int side;
  };
  std::array<Sampled, 2> sampled{Sampled{.side = 1}, Sampled{.side = 3}};
  for (const Sampled& each : sampled) {
    glBindTexture(GL_TEXTURE_2D, each.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, each.side, each.side);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  Pipeline& pipeline = *pipeline_;
  pipeline.triangles.Fill(std::vector<DrawList::Vertex>(3), {0, 1, 2}, GL_STREAM_DRAW);
  pipeline.smallMeshGeometry.Fill(std::vector<MeshVertex>(3), {0, 1, 2}, GL_STREAM_DRAW);

  const Vec2 pixelSize(kSide);
  const auto meet = [&](const GlProgram& program, const GlGeometry& geometry, const DrawList::State& state, bool blends,
                        bool writesDepth, const Sampled* texture) {
    Apply(state, pixelSize);
    glDepthMask(writesDepth);
    Enable(GL_BLEND, blends);
    Enable(GL_CULL_FACE, &geometry == &pipeline.smallMeshGeometry);
    program.Use();
    if (texture) glBindTexture(GL_TEXTURE_2D, texture->texture);
    geometry.Draw(0, 3);
    DrawState met = StateOf(state, program, blends, writesDepth);
    if (texture) met.Sample(GL_RGBA8, texture->side, texture->side);
    Meet(met);
  };
  constexpr uint8_t kFirstMask = 1;
  for (const bool behindSolids : {false, true}) {
    for (const uint8_t maskBits : {uint8_t{0}, kFirstMask}) {
      const DrawList::State state{.clip = {Vec2(0), pixelSize}, .maskBits = maskBits, .behindSolids = behindSolids};
      meet(pipeline.plain, pipeline.triangles, state, true, false, nullptr);
      for (const Sampled& texture : sampled) meet(pipeline.textured, pipeline.triangles, state, true, false, &texture);
      if (maskBits == 0) {
        DrawList::State writing = state;
        writing.writtenMaskBit = kFirstMask;
        meet(pipeline.mask, pipeline.triangles, writing, true, false, &sampled[0]);
      }
      if (!behindSolids) continue;
      for (const GlProgram* program : {&pipeline.mesh, &pipeline.dirtyMesh}) {
        meet(*program, pipeline.smallMeshGeometry, state, false, true, nullptr);  // solid
        meet(*program, pipeline.smallMeshGeometry, state, true, false, nullptr);  // see-through
        meet(*program, pipeline.smallMeshGeometry, state, true, true, nullptr);   // solid, tinted
      }
    }
  }
  glFinish();
  statesMet_->metAsMade = statesMet_->met;
  statesFirstMet_ = 0;
}

void Device::Meet(const DrawState& state) {
  if (statesMet_->met.insert(state).second) ++statesFirstMet_;
}

// The state of a draw with that program, in the picture being drawn, sampling no texture.
Device::DrawState Device::StateOf(const DrawList::State& drawn, const GlProgram& program, bool blends,
                                  bool writesDepth) const {
  DrawState state = statesMet_->target;
  state.program = &program;
  state.blends = blends;
  state.writesColour = drawn.writtenMaskBit == 0;
  state.writesDepth = writesDepth;
  state.testsDepth = drawn.behindSolids;
  state.stencilRead = drawn.maskBits;
  state.stencilWritten = drawn.writtenMaskBit;
  return state;
}

void Device::DrawTriangles(const DrawList::Command& command, const DrawView& view) {
  const GlProgram* program = &pipeline_->plain;
  if (command.texture) {
    if (!command.texture->pending_.empty()) ++uploadsAmidDrawing_;
    BindToSample(*command.texture);
    program = command.state.writtenMaskBit ? &pipeline_->mask : &pipeline_->textured;
  }
  DrawState state = StateOf(command.state, *program, true, false);
  if (command.texture)
    state.Sample(ColorFormatOf(*command.texture), command.texture->Width(), command.texture->Height());
  Meet(state);
  program->Use();
  program->Set("viewProjection", kUpsideDown * view.viewProjection);
  glEnable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  pipeline_->triangles.Draw(command.firstIndex, command.indexCount);
}

void Device::UseMeshProgram(const DrawList::Command& command, const DrawView& view) {
  const SurfaceLook& look = command.look;
  const GlProgram& program = look.dirt > 0 ? pipeline_->dirtyMesh : pipeline_->mesh;
  const glm::mat3 linear(command.transform);
  program.Use();
  program.Set("modelViewProjection", kUpsideDown * view.viewProjection * command.transform);
  program.Set("normalMatrix", Mat4(glm::transpose(glm::inverse(linear))));
  const Vec3 toLight = view.rotation * kToLightInView;
  program.Set("toLight", toLight);
  program.Set("halfway", glm::normalize(toLight + view.rotation * -kForward));
  program.Set("tint", Vec4(look.tint.r, look.tint.g, look.tint.b, look.tint.a));
  program.Set("effects", Vec4(look.grayscale, look.impatience * FlushPulse(), look.frost, !look.lit));
  if (look.dirt > 0) program.Set("dirt", Vec4(kDirtColor, look.dirt));

  const bool solid = command.operation == Operation::SolidShapes;
  const bool blends = !solid || look.tint.a < 1;
  Meet(StateOf(command.state, program, blends, solid));
  Enable(GL_BLEND, blends);
  glEnable(GL_CULL_FACE);
  glFrontFace(glm::determinant(linear) < 0 ? GL_CW : GL_CCW);
}

void Device::DrawShapes(const DrawList::Command& command, const DrawView& view) {
  UseMeshProgram(command, view);
  const bool solid = command.operation == Operation::SolidShapes;
  Detail& mesh = DetailFor(command, view);
  const bool mirrored = glm::determinant(glm::mat3(command.transform)) < 0;  // as UseMeshProgram turns the front
  if (const Framing* framing = FramingFor(mesh, kUpsideDown * view.viewProjection * command.transform, !mirrored)) {
    framing->geometry->Draw(solid ? 0 : framing->solidIndices,
                            solid ? framing->solidIndices : framing->seeThroughIndices);
    return;
  }
  mesh.geometry.Draw(solid ? 0 : mesh.solidIndices, solid ? mesh.solidIndices : mesh.seeThroughIndices);
}

// A framing is begun once a detail is drawn with the same transform in a second frame, and is kept while it is drawn.
const Device::Framing* Device::FramingFor(Detail& detail, const Mat4& modelViewProjection, bool frontTurnsLeft) {
  if (Frame::Count() != framedFrame_) {
    framedFrame_ = Frame::Count();
    ++framesDrawn_;
    framingBudget_ = kMostFramedTrianglesPerFrame;
  }
  auto& framings = detail.framings;
  std::erase_if(framings, [&](const Framing& framing) { return framesDrawn_ - framing.lastDrawn > kFramingFrames; });
  auto framing = std::ranges::find(framings, modelViewProjection, &Framing::modelViewProjection);
  if (framing == framings.end()) {
    if (framings.size() >= kMostFramings) framings.erase(std::ranges::min_element(framings, {}, &Framing::lastDrawn));
    framings.push_back(
        {.modelViewProjection = modelViewProjection, .frontTurnsLeft = frontTurnsLeft, .lastDrawn = framesDrawn_});
    return nullptr;
  }
  framing->started |= framing->lastDrawn != framesDrawn_;
  framing->lastDrawn = framesDrawn_;
  if (!framing->geometry && framing->started && framingBudget_ > 0) framing->MakeSome(detail, framingBudget_);
  return framing->geometry ? &*framing : nullptr;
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
