/*
 * Flat shapes are transformed here on the CPU and pass through AddTriangles, which lengthens the
 * last command when texture and state agree; a mesh keeps its transform and look in commands of
 * its own. Clip and mask calls change the current state, and each command takes a copy of it, so
 * the order of calls decides what is limited by what. Clips and masks have to be closed in the
 * reverse order of their opening. During a first recording, BeginStretch and EndStretch mark
 * positions in the growing arrays; a second list can then copy the ranges between them through
 * TakeStretch.
 */
#include "engine/graphics/draw_list.h"

#include <algorithm>
#include <iterator>

#include "engine/core/frame.h"
#include "engine/graphics/texture_atlas.h"

namespace {

// The overlay's depth range runs this far both ways from zero, so tilted content is not cut off at
// z = 0.
constexpr float kOverlayDepth = 10000;
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
constexpr float kShadowLift = 0.02f;  // Clear of the floor and its rugs.
// With the quad this much larger than the shape, the shape's own edge falls at 1 / 1.25 = 0.8 of
// the picture's half width, where about 35% of the shadow's strength is left.
constexpr float kShadowSpread = 1.25f;

TextureRegion shadowPicture;
const ResetHook kReset = ResetHook::For(shadowPicture);

// Between a circle and a square, so that it suits both people and furniture.
Bitmap PaintShadow() {
  constexpr int kSize = 64;
  Bitmap bitmap(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Pixel centres become distances from the middle of the picture, per axis: column 0 gives
      // 0.984 and column 31 gives 0.016.
      const Vec2 offset = glm::abs((Vec2(x, y) + 0.5f) * (2.0f / kSize) - 1.0f);
      // An exponent of 2 would give a circle; 3 fills the corners more. At (0.8, 0.8) the distance
      // is already 1.008, so the picture's corners stay empty.
      const float distance = std::cbrt(std::pow(offset.x, 3.0f) + std::pow(offset.y, 3.0f));
      // The multiplication repeats one byte in all four channels, which is white with
      // premultiplied alpha. No byte carries into the next, since the factor is at most 255.
      bitmap.At(x, y) = 0x01010101u * RoundToInt(255 * (1 - glm::smoothstep(0.5f, 1.0f, distance)));
    }
  }
  return bitmap;
}

// Clamping comes first because converting a float outside the byte's range is undefined. Adding a
// half rounds to the nearest, so 0.5 becomes 128.
uint8_t ToByte(float value) { return static_cast<uint8_t>(Clamp01(value) * 255 + 0.5f); }

// Rectangles that do not overlap give one of no size rather than an inverted one: for x from 0 to
// 10 and from 20 to 30, both ends become 20.
Rect Intersection(const Rect& a, const Rect& b) {
  const Vec2 min = glm::max(a.min, b.min);
  return {min, glm::max(min, glm::min(a.max, b.max))};
}

}  // namespace

DrawView DrawView::Overlay(Vec2 pixelSize) {
  return {.viewProjection = glm::ortho(0.0f, pixelSize.x, 0.0f, pixelSize.y, -kOverlayDepth, kOverlayDepth),
          .pixelSize = pixelSize};
}

namespace {

// A unit of the world spans at most this many pixels, in any direction: the view's rows for x and y on the screen are
// the columns of its transpose, whose greatest stretch is theirs.
std::optional<float> MostPixelsPerUnit(const DrawView& view) {
  const Mat4& m = view.viewProjection;
  // These entries make up the row that yields w. When the first three are zero, w is the same for
  // every point, and one bound can hold for the whole view.
  if (m[0][3] != 0 || m[1][3] != 0 || m[2][3] != 0 || m[3][3] <= 0) return std::nullopt;
  // The visible range is 2 wide in normalised coordinates, hence the half. In an overlay 800
  // pixels wide, the matrix holds 2 / 800 and the scale is 400, which gives one pixel to a unit.
  const Vec2 scale = 0.5f * view.pixelSize / m[3][3];
  const Mat4 rows = glm::transpose(m);
  return MostStretch(Vec3(rows[0]) * scale.x, Vec3(rows[1]) * scale.y);
}

}  // namespace

// The root of the greater eigenvalue of the map's 2 x 2 Gram matrix.
float MostStretch(Vec3 across, Vec3 up) {
  // For columns (3, 0, 0) and (0, 4, 0), a = 9, b = 0 and c = 16; the greater eigenvalue is 12.5 +
  // 3.5 = 16, and the result is 4.
  const float a = glm::dot(across, across), b = glm::dot(across, up), c = glm::dot(up, up);
  const float half = (a - c) / 2;
  return std::sqrt((a + c) / 2 + std::sqrt(half * half + b * b));
}

// The first clip is the whole view in pixels, and later ones only shrink it, so a test against the
// clip is also a test against the view.
DrawList::DrawList(const DrawView& view)
    : view_(view), unitPixels_(MostPixelsPerUnit(view)), state_{.clip = {Vec2(0), view.pixelSize}} {}

Vec2 DrawList::ToScreen(Vec3 local) const {
  // A point behind the camera lands far off the screen on its own side, which keeps boxes conservative.
  constexpr float kNearest = 1e-4f;
  const Vec4 clip = view_.viewProjection * (transform * Vec4(local, 1));
  return (Vec2(clip) / std::max(clip.w, kNearest) * 0.5f + 0.5f) * view_.pixelSize;
}

float DrawList::PixelsPerUnit() const {
  const Vec2 origin = ToScreen(Vec3(0));
  // The longer of the two axes counts, so that neither is rasterised too coarsely: scaled by 2
  // across and 3 up in an overlay, the result is 3 times restingStretch. With perspective it holds
  // at the local origin only.
  return std::max(glm::distance(ToScreen(kRight), origin), glm::distance(ToScreen(kUp), origin)) * restingStretch;
}

Rect DrawList::ScreenBox(const Bounds& bounds) const {
  const Vec2 first = ToScreen(bounds.min);
  Rect box{first, first};
  // The bits of i choose the minimum or maximum on each axis, as 5 takes the greatest x and z with
  // the least y. Flat bounds need only the first four, which leave z at its minimum.
  const int corners = bounds.min.z == bounds.max.z ? 4 : 8;
  for (int i = 1; i < corners; ++i) {
    const Vec2 point = ToScreen(glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4)));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

bool DrawList::IsVisible(const Bounds& bounds) const {
  // Clips that do not overlap leave an empty one, through which nothing shows, however near it lies.
  if (!glm::all(glm::lessThan(state_.clip.min, state_.clip.max))) return false;
  const Rect box = ScreenBox(bounds);
  // The comparisons are strict, so a box that merely touches the clip's edge does not count, while
  // one without width inside the clip still does.
  return glm::all(glm::lessThan(box.min, state_.clip.max)) && glm::all(glm::greaterThan(box.max, state_.clip.min));
}

bool DrawList::IsVisible(const Rect& rect) const { return IsVisible(Bounds{Vec3(rect.min, 0), Vec3(rect.max, 0)}); }

bool DrawList::MayShowAround(Vec3 point, float radius) const {
  if (!glm::all(glm::lessThan(state_.clip.min, state_.clip.max))) return false;
  if (!unitPixels_) return true;
  const Vec4 clip = view_.viewProjection * Vec4(point, 1);
  // The point is not put through the list's transform. Dividing by w needs no lower limit here,
  // because unitPixels_ exists only where w is constant and positive.
  const Vec2 at = (Vec2(clip) / clip.w * 0.5f + 0.5f) * view_.pixelSize;
  const float pixels = radius * *unitPixels_;
  return glm::all(glm::lessThan(at - pixels, state_.clip.max)) &&
         glm::all(glm::greaterThan(at + pixels, state_.clip.min));
}

DrawList::Command& DrawList::BatchFor(const Ref<Texture>& texture) {
  State state = state_;
  // The style's flag becomes part of the state, so changing it between two shapes starts a new
  // command.
  state.behindSolids = style.behindSolids;
  if (!commands_.empty()) {
    Command& last = commands_.back();
    // Untextured triangles may join a command with any texture, as their negative uv tells them
    // apart. The reverse does not hold: a textured shape cannot join a command that has none.
    if (last.operation == Operation::Triangles && last.state == state && (!texture || last.texture == texture)) {
      return last;
    }
  }
  return commands_.emplace_back(Command{Operation::Triangles, state, texture, static_cast<int>(indices_.size())});
}

void DrawList::AddTriangles(const Ref<Texture>& texture, std::span<const DrawVertex> vertices,
                            std::span<const int> indices) {
  // The next mesh outside the world then clears the depth again, and so covers these triangles.
  amongMeshes_ = false;
  // This has to come before the indices are stored, since a new command takes the present size of
  // indices_ as its start.
  BatchFor(texture).indexCount += indices.size();
  // Indices count from the caller's first vertex, so they are shifted before the vertices go in.
  // With 8 vertices held, a quad's become 8, 9, 10, 8, 10, 11.
  for (const int index : indices) indices_.push_back(vertices_.size() + index);
  for (const auto& [position, uv, color] : vertices) {
    // Red of 1 with alpha 0.5 at opacity 0.5 is stored as 64 in both red and alpha. An additive
    // style keeps the red but stores alpha 0, which under premultiplied blending adds light
    // without covering what lies behind.
    const float alpha = Clamp01(color.a * style.opacity);
    vertices_.push_back({transform * Vec4(position, 1),
                         texture ? uv : Vec2(-1),
                         {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
                          ToByte(style.additive ? 0 : alpha)},
                         style.grayscale});
  }
}

void DrawList::AddQuad(const Ref<Texture>& texture, const std::array<DrawVertex, 4>& corners) {
  AddTriangles(texture, corners, kQuadIndices);
}

void DrawList::AddRect(const Rect& rect, const TextureRegion& region, Color color) {
  const auto corner = [&](Vec2 at) { return DrawVertex{Vec3(rect.min + rect.Size() * at, 0), region.UvAt(at), color}; };
  AddQuad(region.texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
}

TextureRegion DrawList::RegionFor(Sprite& sprite, Vec2 size) const {
  const Vec2 stretch = glm::abs(size) / sprite.Size();
  // The geometric mean settles on one scale for an uneven stretch: a 100 by 50 sprite shown at 200
  // by 200 is stretched by 2 and 4, and is asked for at 2.83 times the pixels per unit.
  return RegionAt(sprite, PixelsPerUnit() * std::sqrt(stretch.x * stretch.y));
}

TextureRegion DrawList::RegionAt(Sprite& sprite, float pixelsPerUnit) const {
  if (!rehearsal) return sprite.Region(pixelsPerUnit);
  rehearsal->pictures.push_back({Ref<Sprite>(&sprite), pixelsPerUnit});
  // The caller goes on with the empty region, so a rehearsing list still records the shape, only
  // without its picture.
  return {};
}

void DrawList::AddSprite(Sprite& sprite, const Rect& rect, Color color) {
  AddRect(rect, RegionFor(sprite, rect.Size()), color);
}

float DrawList::SlicedBorderScale(const Sprite& sprite, Vec2 size, float borderScale) {
  // Borders of 20 on both sides in a rectangle 30 wide fit at 30 / 40 = 0.75. For a positive size,
  // an axis without borders gives infinity, which the minimum passes over.
  const Vec2 fitting = size / (Vec2(sprite.Border()) + Vec2(sprite.Border().z, sprite.Border().w));
  return std::min({borderScale, fitting.x, fitting.y});
}

void DrawList::AddSlicedSprite(Sprite& sprite, const Rect& rect, Color color, float borderScale) {
  if (!sprite.HasBorder()) return AddSprite(sprite, rect, color);
  if (rect.Width() <= 0 || rect.Height() <= 0) return;

  const Vec2 low(sprite.Border()), high(sprite.Border().z, sprite.Border().w);
  const float scale = SlicedBorderScale(sprite, rect.Size(), borderScale);
  // The raster follows the borders' scale, not the stretch of the middle, so that the corners come
  // out sharp.
  const TextureRegion region = RegionAt(sprite, PixelsPerUnit() * scale);
  const Vec2 lines[] = {rect.min, rect.min + low * scale, rect.max - high * scale, rect.max};
  // The cuts match the lines above as fractions of the sprite. For a sprite 100 wide with borders
  // of 20, drawn 300 wide at scale 1, the lines are 0, 20, 280, 300 and the cuts 0, 0.2, 0.8, 1.
  const Vec2 cuts[] = {Vec2(0), low / sprite.Size(), 1.0f - high / sprite.Size(), Vec2(1)};

  std::array<DrawVertex, 16> vertices;
  std::vector<int> indices;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      const int at = row * 4 + column;
      vertices[at] = {{lines[column].x, lines[row].y, 0}, region.UvAt({cuts[column].x, cuts[row].y}), color};
      // Each vertex that has neighbours above and to the right starts one of the nine cells; the
      // first is made of 0, 4, 5 and 0, 5, 1.
      if (row < 3 && column < 3) indices.insert(indices.end(), {at, at + 4, at + 5, at, at + 5, at + 1});
    }
  }
  AddTriangles(region.texture, vertices, indices);
}

void DrawRehearsal::Add(DrawRehearsal&& more) {
  std::ranges::move(more.pictures, std::back_inserter(pictures));
  std::ranges::move(more.labels, std::back_inserter(labels));
  std::ranges::move(more.models, std::back_inserter(models));
}

void DrawList::AddMesh(const Ref<Mesh>& mesh, const SurfaceLook& look) {
  if (!mesh) return;
  // A rehearsal of a branch still to fade in notes the models that it will draw once it shows, and draws no shadow.
  if (rehearsal) {
    if (IsVisible(mesh->LocalBounds())) rehearsal->models.push_back({mesh, transform, view_, restingStretch});
    return;
  }
  Command command{
      .operation = Operation::SolidShapes, .state = state_, .mesh = mesh, .transform = transform, .look = look};
  command.state.behindSolids = true;
  command.look.tint.a *= style.opacity;
  command.look.grayscale = std::max(look.grayscale, style.grayscale);
  const float opacity = command.look.tint.a;
  if (opacity <= 0) return;

  // Only the first of a run of meshes clears the depth, so the run's members still hide each
  // other. In the world nothing is cleared, as all share one depth.
  if (!inWorld && !amongMeshes_) commands_.push_back({Operation::ClearDepth, state_});
  // Shadows come before the mesh's own visibility test, since one may show while its mesh is
  // outside the clip. They also reset amongMeshes_ through AddTriangles, which is why it is set
  // only afterwards.
  for (const Shape& shadow : mesh->Shadows()) AddShadow(shadow, opacity);
  amongMeshes_ = !inWorld;
  if (!IsVisible(mesh->LocalBounds())) return;

  // A solid that is partly faded has to blend with what is behind it, so it stays in the ordinary
  // order even in the world.
  if (mesh->HasSolidShapes()) (inWorld && opacity >= 1 ? worldSolids_ : commands_).push_back(command);
  command.operation = Operation::SeeThroughShapes;
  if (mesh->HasSeeThroughShapes()) commands_.push_back(command);
}

// Shadows are plain quads, so that all of a room's are one call.
void DrawList::AddShadow(const Shape& shadow, float opacity) {
  if (!shadowPicture && Sprite::IsNoting()) return Sprite::NoteMissingElsewhere();  // it joins the atlas in its turn
  if (!shadowPicture) shadowPicture = TextureAtlas::Add(PaintShadow());
  const auto corner = [&](Vec2 at) {
    // The picture's y runs along the shadow's z, which lays the quad flat. The corners are in the
    // mesh's space; AddTriangles applies the list's transform.
    const Vec3 offset = Vec3(at.x - 0.5f, 0, at.y - 0.5f) * shadow.size * kShadowSpread;
    return DrawVertex{shadow.placement * Vec4(offset + kUp * kShadowLift, 1), shadowPicture.UvAt(at), shadow.color};
  };
  // The opacity passed in already contains the style's, so the style is replaced rather than
  // combined, and put back after the quad.
  const DrawStyle outer = std::exchange(style, {.opacity = opacity, .behindSolids = true});
  AddQuad(shadowPicture.texture, {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})});
  style = outer;
}

void DrawList::PushClip(const Rect& rect) {
  outerClips_.push_back(state_.clip);
  // A turned rectangle clips to the upright box around it, not to its own outline.
  state_.clip = Intersection(state_.clip, ScreenBox({Vec3(rect.min, 0), Vec3(rect.max, 0)}));
}

void DrawList::PopClip() {
  // Needs a matching PushClip, since an empty stack has no last element to read.
  state_.clip = outerClips_.back();
  outerClips_.pop_back();
}

// Each level of nesting has a stencil bit of its own, from the lowest up.
void DrawList::BeginMask() {
  // The bits in use are contiguous from the lowest, so adding one yields the next free bit: 0b011
  // gives 0b100. maskBits itself is unchanged until EndMask, so the shape is still limited by the
  // outer masks.
  state_.writtenMaskBit = state_.maskBits + 1;
  commands_.push_back({Operation::ClearMask, state_});
}

void DrawList::EndMask(bool inverted) {
  const uint8_t bit = std::exchange(state_.writtenMaskBit, 0);
  state_.maskBits |= bit;
  // An inverted mask leaves its bit at zero in the value. A plain mask with an inverted one inside
  // gives bits 0b11 and value 0b01.
  if (!inverted) state_.maskValue |= bit;
}

void DrawList::PopMask() {
  // Shifting a contiguous run of ones drops the innermost level, 0b11 to 0b01, and the value then
  // loses the same bit.
  state_.maskBits >>= 1;
  state_.maskValue &= state_.maskBits;
}

DrawList::Mark DrawList::Here() const {
  return {.commands = commands_.size(),
          .worldSolids = worldSolids_.size(),
          .vertices = vertices_.size(),
          .indices = indices_.size(),
          .held = heldPictures_.size(),
          .clips = outerClips_.size(),
          .lastIndexCount = commands_.empty() ? 0 : commands_.back().indexCount,
          .state = state_,
          .amongMeshes = amongMeshes_,
          .inWorld = inWorld,
          .transform = transform,
          .style = style};
}

void DrawList::BeginStretch(const void* part) {
  if (!Sprite::IsNoting()) return;
  openStretches_.push_back(stretches_.size());
  stretches_.push_back({.part = part, .from = Here(), .to = {}, .notedBefore = Sprite::NotedCount()});
}

// Parts within it that a throw left unended end with it, and none of them is taken over.
void DrawList::EndStretch(const void* part) {
  if (!Sprite::IsNoting()) return;
  bool cutShort = false;
  while (!openStretches_.empty()) {
    Stretch& stretch = stretches_[openStretches_.back()];
    openStretches_.pop_back();
    // The one that threw is the first found unended.
    cutShort = cutShort || stretch.part != part;
    stretch.to = Here();
    // The flag stays set for every part closed in this call once one was found unended. Otherwise
    // a part lacked something if the count of notes moved while it was open.
    stretch.lacked = cutShort || Sprite::NotedCount() != stretch.notedBefore;
    // Parts inside this one are already in the list, so this index lies beyond them: a part at 0
    // that holds those at 1 and 2 gets 3.
    stretch.after = stretches_.size();
    if (stretch.part == part) return;
  }
}

// The part's triangles join the last command, or not, as they did there, and its meshes clear the depth, or not.
bool DrawList::StandsAsAt(const Mark& mark) const {
  if (mark.state != state_ || mark.amongMeshes != amongMeshes_ || mark.inWorld != inWorld ||
      mark.clips != outerClips_.size() || (mark.commands == 0) != commands_.empty())
    return false;
  if (mark.commands == 0) return true;
  // Only the last command matters, for it decides whether the next triangles join it. The number
  // of commands before it may differ between the lists.
  const Command &last = commands_.back(), &then = earlier->commands_[mark.commands - 1];
  return last.operation == then.operation && last.state == then.state && last.texture == then.texture;
}

bool DrawList::TakeStretch(const void* part) {
  if (!earlier) return false;
  const auto& stretches = earlier->stretches_;
  size_t found = nextStretch_;
  while (found < stretches.size() && stretches[found].part != part) ++found;
  if (found == stretches.size()) return false;
  const Stretch& stretch = stretches[found];
  if (stretch.lacked || stretch.to.clips != stretch.from.clips || !StandsAsAt(stretch.from)) {
    // Only the refused part itself is passed over, so the parts within it can still be taken one
    // by one as it is drawn.
    nextStretch_ = found + 1;
    return false;
  }
  Add(stretch);
  nextStretch_ = stretch.after;
  return true;
}

void DrawList::Add(const Stretch& stretch) {
  const DrawList& from = *earlier;
  const Mark &begin = stretch.from, &end = stretch.to;
  const auto shiftIndices = static_cast<int>(indices_.size() - begin.indices);
  // The part may begin earlier here than it did there; the unsigned difference then wraps, and
  // adding it to an index wraps back to the right value.
  const auto shiftVertices = static_cast<uint32_t>(vertices_.size() - begin.vertices);
  // Its first triangles may have joined the command before it, which grew no more once the part began another.
  if (begin.commands > 0) {
    // If the part began no command, the count at its end is the one to use, as later parts may
    // have added more since. From 6 at its start to 18 at its end, the command here grows by 12.
    const int grown =
        end.commands == begin.commands ? end.lastIndexCount : from.commands_[begin.commands - 1].indexCount;
    commands_.back().indexCount += grown - begin.lastIndexCount;
  }
  for (size_t i = begin.commands; i < end.commands; ++i) {
    Command command = from.commands_[i];
    if (command.operation == Operation::Triangles) command.firstIndex += shiftIndices;
    if (i + 1 == end.commands) command.indexCount = end.lastIndexCount;  // later parts may have joined it there
    commands_.push_back(std::move(command));
  }
  worldSolids_.insert(worldSolids_.end(), from.worldSolids_.begin() + begin.worldSolids,
                      from.worldSolids_.begin() + end.worldSolids);
  vertices_.insert(vertices_.end(), from.vertices_.begin() + begin.vertices, from.vertices_.begin() + end.vertices);
  for (size_t i = begin.indices; i < end.indices; ++i) indices_.push_back(from.indices_[i] + shiftVertices);
  heldPictures_.insert(heldPictures_.end(), from.heldPictures_.begin() + begin.held,
                       from.heldPictures_.begin() + end.held);
  // The list goes on as if the part had just been drawn. outerClips_ needs no change, because
  // TakeStretch accepts only parts that end with as many clips as they began with.
  state_ = end.state;
  amongMeshes_ = end.amongMeshes;
  transform = end.transform;
  style = end.style;
}
