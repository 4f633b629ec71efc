// What one view draws in a frame, recorded without GL. Triangles that share a texture, a clip and a mask are one call.
#pragma once

#include <memory>
#include <span>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"

struct DrawVertex {
  Vec3 position;
  Vec2 uv;
  Color color;  // Not premultiplied.
};

struct DrawStyle {
  float opacity = 1;
  float grayscale = 0;
  bool additive = false;
  bool behindSolids = false;  // Hidden by nearer meshes, as things in the world are.
};

struct DrawView {
  // Pixels for units, looking along +z.
  static DrawView Overlay(Vec2 pixelSize);

  Mat4 viewProjection{1};
  Quat rotation{1, 0, 0, 0};  // The camera's, for things that face it.
  Vec2 pixelSize{1};
};

class Text;

// What a branch would draw, learnt by recording it into a list that draws nothing, ahead of the frame that first shows
// it: each picture and each label, with the pixels to a unit that the frame would rasterise it at, and each model, as
// it stands and how much larger it will draw at rest, for the details that its meshes are tessellated at.
struct DrawRehearsal {
  struct Picture {
    Ref<Sprite> sprite;
    float pixelsPerUnit;
  };
  struct Label {
    Ref<Text> text;
    float pixelsPerUnit;
  };
  struct Model {
    Ref<Mesh> mesh;
    Mat4 transform;
    DrawView view;
    float restingStretch;
  };
  std::vector<Picture> pictures;
  std::vector<Label> labels;
  std::vector<Model> models;

  // Takes in what another reading noted, as of a part read on its own.
  void Add(DrawRehearsal&& more);
};

// The most that the linear map with these two columns lengthens any vector of the plane, for a bound that holds however
// the map turns or stretches it.
float MostStretch(Vec3 across, Vec3 up);

class DrawList {
 public:
  explicit DrawList(const DrawView& view);

  const DrawView& View() const { return view_; }
  // Both apply to all that is added afterwards.
  Mat4 transform{1};
  DrawStyle style;
  // How much larger the branch being added will be drawn once what moves it has come to rest, as a window that grows
  // to its size as it opens: its pictures and glyphs are rasterised at the size that they will rest at.
  float restingStretch = 1;
  // Set on a list that only rehearses: it asks for no raster and notes what it would have asked for there.
  DrawRehearsal* rehearsal = nullptr;
  // How many pixels one unit covers under the transform, once at rest: the scale at which to rasterise text and
  // pictures.
  float PixelsPerUnit() const;

  // A null texture draws the vertices' colours alone.
  void AddTriangles(const Ref<Texture>& texture, std::span<const DrawVertex> vertices, std::span<const int> indices);
  // The corners go round the quad, in either direction.
  void AddQuad(const Ref<Texture>& texture, const std::array<DrawVertex, 4>& corners);
  // An empty region draws a plain rectangle.
  void AddRect(const Rect& rect, const TextureRegion& region, Color color);
  void AddSprite(Sprite& sprite, const Rect& rect, Color color);
  // The borders keep their size, times borderScale, and shrink together when the rectangle is too small for them.
  void AddSlicedSprite(Sprite& sprite, const Rect& rect, Color color, float borderScale = 1);
  // The scale that those borders are drawn at in a rectangle of that size.
  static float SlicedBorderScale(const Sprite& sprite, Vec2 size, float borderScale);
  // The sprite, sharp enough to be shown at that size under the transform; for fills and other shapes of one's own.
  TextureRegion RegionFor(Sprite& sprite, Vec2 size) const;
  // Meshes added one after another hide each other by depth, and cover whatever was added before them.
  void AddMesh(const Ref<Mesh>& mesh, const SurfaceLook& look);

  // The box on the screen, in pixels, that the transformed bounds cover.
  Rect ScreenBox(const Bounds& bounds) const;

  // A picture drawn before this list into a texture of its own, unless that texture already holds this version of it:
  // what stands still is drawn once, and shown as a texture from then on.
  struct HeldPicture {
    Ref<RenderTexture> target;
    uint64_t version = 0;
    std::shared_ptr<const DrawList> list;
  };
  void AddHeldPicture(HeldPicture picture) { heldPictures_.push_back(std::move(picture)); }
  const std::vector<HeldPicture>& HeldPictures() const { return heldPictures_; }

  // Limits drawing to the screen box of the transformed rectangle. Clips nest.
  void PushClip(const Rect& rect);
  void PopClip();
  // False when the transformed rectangle is wholly outside the clip or the view.
  bool IsVisible(const Rect& rect) const;
  // A quicker test for one of many things: false when all within that radius of that point, both in the units that
  // transforms map to, lies outside the clip or the view. Always true in a view with perspective.
  bool MayShowAround(Vec3 point, float radius) const;

  // What is added between BeginMask and EndMask is not shown but gives a shape. From then to PopMask, drawing is
  // limited to that shape, or to everything outside it. Masks nest eight deep.
  void BeginMask();
  void EndMask(bool inverted = false);
  void PopMask();

  // --- For the scene renderer and the device
  struct Vertex {
    Vec3 position;
    Vec2 uv;                       // Negative for none.
    std::array<uint8_t, 4> color;  // Premultiplied.
    float grayscale;
  };
  struct State {
    Rect clip;
    uint8_t maskBits = 0, maskValue = 0;  // Drawing passes where the stencil has this value in these bits.
    uint8_t writtenMaskBit = 0;
    bool behindSolids = false;
    bool operator==(const State&) const = default;
  };
  enum class Operation { Triangles, SolidShapes, SeeThroughShapes, ClearDepth, ClearMask };
  struct Command {
    Operation operation;
    State state;
    Ref<Texture> texture;
    int firstIndex = 0, indexCount = 0;
    Ref<Mesh> mesh;
    Mat4 transform;
    SurfaceLook look;
  };

  // Set while the world's own renderers draw: their solid shapes then go before everything else.
  bool inWorld = false;

  // A frame whose first recording lacked pictures is recorded again once they are made (see Sprite::RasteriseNoted).
  // What a part of the scene added the first time without lacking any is taken over from the first recording then,
  // rather than drawn again: the part adds the same to a list that stands as the first stood where the part began.
  // The first recording keeps a stretch of its list for each part begun and ended, in the order they began; parts
  // nest.
  void BeginStretch(const void* part);
  void EndStretch(const void* part);
  // On the second recording: the same view's first.
  const DrawList* earlier = nullptr;
  // Adds what the earlier list's stretch of that part holds, where the part lacked nothing there and this list stands
  // as that one did, and says so. Otherwise it adds nothing, and the part is to be drawn. Parts are asked for in the
  // order that they began in the first recording, each once, those within a part taken over left out.
  bool TakeStretch(const void* part);
  const std::vector<Command>& WorldSolids() const { return worldSolids_; }
  const std::vector<Command>& Commands() const { return commands_; }
  const std::vector<Vertex>& Vertices() const { return vertices_; }
  const std::vector<uint32_t>& Indices() const { return indices_; }

 private:
  Vec2 ToScreen(Vec3 local) const;
  // The sprite's raster at that scale, or nothing but a note of it while the list rehearses.
  TextureRegion RegionAt(Sprite& sprite, float pixelsPerUnit) const;
  bool IsVisible(const Bounds& bounds) const;
  Command& BatchFor(const Ref<Texture>& texture);
  void AddShadow(const Shape& shadow, float opacity);

  // Where the list stands between two parts of the scene.
  struct Mark {
    size_t commands, worldSolids, vertices, indices, held, clips;
    int lastIndexCount;  // of the last command, which a part's first triangles may join
    State state;
    bool amongMeshes, inWorld;
    Mat4 transform;
    DrawStyle style;
  };
  struct Stretch {
    const void* part;
    Mark from, to;
    uint64_t notedBefore;  // Sprite::NotedCount() as it began
    bool lacked = false;
    size_t after = 0;  // the first stretch that began after it ended
  };
  Mark Here() const;
  bool StandsAsAt(const Mark& mark) const;
  void Add(const Stretch& stretch);

  DrawView view_;
  // The most pixels that one unit may span anywhere in a view without perspective; none in one with.
  std::optional<float> unitPixels_;
  State state_;
  bool amongMeshes_ = false;
  std::vector<Rect> outerClips_;
  std::vector<Command> worldSolids_, commands_;
  std::vector<Vertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<HeldPicture> heldPictures_;
  std::vector<Stretch> stretches_;
  std::vector<size_t> openStretches_;
  size_t nextStretch_ = 0;  // where TakeStretch looks in the earlier list's
};
