// An SVG picture, rasterised when it is first drawn and at the size it is drawn; and the named sets of them.
// A picture without fine detail, such as a gradient, may say on its root how many pixels to a unit are worth having
// (data-sharpest="1"): drawn larger, it is stretched, which looks the same and spares a screen-sized raster.
#pragma once

#include <span>

#include <map>
#include <optional>

#include "engine/graphics/texture.h"
#include "engine/graphics/texture_atlas.h"

class Sprite : public Asset {
 public:
  // Throws std::runtime_error when the root element gives no size.
  explicit Sprite(std::string svg);
  explicit Sprite(Ref<Texture> texture);
  // Reads its picture when it is first measured or drawn, since a bundle's atlas names thousands of sprites and a
  // screen shows a few. A picture that turns out damaged or without a size is logged and drawn as nothing.
  explicit Sprite(EntryReader read);

  // Whether its entry turned out damaged as it was read, or its picture without a size: it is drawn as nothing.
  bool Damaged() const { return Read().damaged_; }
  // The same, without reading it: whether it was read and found damaged.
  bool FoundDamaged() const { return !read_ && damaged_; }
  // Draws that picture from now on, for whatever holds this one: a damaged picture on screen, as another is taken in
  // its place.
  void DrawAs(const Sprite& other);
  // In the picture's own units.
  Vec2 Size() const { return Read().size_; }
  // The nine-slice borders in the same units: left, bottom, right, top.
  Vec4 Border() const { return Read().border_; }
  bool HasBorder() const { return Border() != Vec4(0); }
  // Whether its picture has been read, so that its size and borders cost nothing to ask.
  bool IsRead() const { return !read_; }
  // How far within each of its edges the picture begins to draw, in the same units and order: a window's paper that
  // leaves room round it for its shadow ends that far within its rectangle. Read off a raster of its own, of a pixel to
  // a unit or so, the first time it is asked, or, for a sliced picture, as the workers first make it for a frame (see
  // RasteriseNoted); none at all for a picture that draws nothing.
  Vec4 ClearMargins() const;
  // The picture with about that many pixels to each of its units. For drawing only.
  TextureRegion Region(float pixelsPerUnit);

  // Makes, while the game rests, the raster that a frame drawing the picture at about that many pixels to a unit would
  // make, and its clear margins if they are still unread: the first frame to lack it takes that very
  // raster rather than make it, so that her speech box costs a lesson's first frame nothing. Kept until DropAhead, as
  // the atlas may let go of what was drawn. False when there was nothing to make: the frame would draw a raster that
  // it has, or one is made ahead already.
  bool MakeAhead(float pixelsPerUnit);
  // The same for many pictures at once, each at its pixels to a unit, at most `most` of them, rasterised together on
  // the workers, as a window's dozens of pictures are. How many it made.
  struct Wanted {
    Ref<Sprite> sprite;
    float pixelsPerUnit;
  };
  static int MakeAheadTogether(std::span<const Wanted> pictures, int most);
  // Lets go of what was made ahead, as the screen that it was made for changes size.
  void DropAhead();

  // A window's first frame wants dozens of pictures rasterised, too many for one frame of the main thread. So a frame
  // is recorded once to note them: from NoteWhatIsMissing on, a picture that is not rasterised at the size asked is
  // noted and drawn as nothing. RasteriseNoted then makes them all on the worker threads, and says whether there were
  // any, in which case the frame is recorded again, which takes them into the atlas in the order it asks for them.
  // The workers also read the clear margins of a sliced picture made for the first time, a panel or a window's paper:
  // a lesson or a notice told over the window asks for them, and reading them costs a raster of their own, too much
  // for the frame in which they are asked.
  // Whatever else the atlas lacks, as a glyph of text, waits for that second recording too (its maker calls
  // NoteMissingElsewhere while IsNoting), so that the atlas is packed and the picture drawn exactly as they would be
  // with one recording.
  static void NoteWhatIsMissing();
  static bool IsNoting();
  static void NoteMissingElsewhere();
  static bool RasteriseNoted();
  // How many times a recording has found something missing since the process began: a part of the scene that left it
  // as it was lacked nothing, and is taken over as it was recorded (see DrawList::TakeStretch).
  static uint64_t NotedCount();
  // How many rasters of pictures have been made since the process began, in frames or ahead of them.
  static int64_t PicturesRasterised();

  // A picture made at one step of scale, cut for the atlas, and what went wrong making it.
  struct Raster {
    TextureAtlas::Piece picture;
    std::string error;
    std::optional<Vec4> margins;  // Read beside it where they were asked for.
  };

 private:
  void Parse();
  const Sprite& Read() const;
  int StepFor(float pixelsPerUnit) const;
  // The raster kept at that step or at one a little larger, which a frame drawing at that step takes.
  const TextureRegion* Drawn(int step) const;
  // Touches nothing but the sprite's own picture, so that it can run on a worker; and so do the two below.
  Raster Rasterise(int step, bool readMargins = false) const;
  Bitmap Paint(float pixelsPerUnit, std::string& error) const;
  Vec4 MeasureMargins() const;
  TextureRegion Keep(int step, Raster raster);

  mutable EntryReader read_;
  std::string svg_;
  Ref<Texture> texture_;
  Vec2 size_{0};
  Vec4 border_{0};
  float sharpest_ = 0;  // Pixels to a unit, or none.
  bool damaged_ = false;
  mutable std::optional<Vec4> margins_;   // ClearMargins, once read.
  std::map<int, TextureRegion> rasters_;  // By step of scale.
  std::map<int, Raster> ahead_;           // By step of scale, made while the game rested.
};

class SpriteAtlas : public Asset {
 public:
  explicit SpriteAtlas(std::vector<Ref<Sprite>> sprites) : sprites_(std::move(sprites)) {}

  const std::vector<Ref<Sprite>>& Sprites() const { return sprites_; }
  Ref<Sprite> GetSprite(std::string_view spriteName) const;

 private:
  std::vector<Ref<Sprite>> sprites_;
};
