#include "engine/ui/glyph_cache.h"

#include <cairo.h>

#include <algorithm>
#include <atomic>

#include "engine/core/frame.h"
#include "engine/core/worker_pool.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/texture_atlas.h"

namespace {

// Glyphs land between pixels, where a slightly larger picture stays sharper.
constexpr float kOversampling = 1.2f;
constexpr float kStepsPerDoubling = 2;
constexpr float kSmallestEm = 12, kLargestEm = 256;
constexpr float kSwellSteps = 200;

struct Entry {
  GlyphPicture picture;
  bool isBlank = false;
};

// A glyph's picture as a worker makes it, before the atlas takes it in.
struct Made {
  Bitmap bitmap{1, 1};
  Rect pixels{};  // From the origin, with y running down.
  bool isBlank = false;
};

struct Wanted {
  ShapedGlyph glyph;
  float em = 0, swell = 0;
};

using Key = std::tuple<FontFace*, uint32_t, int, int>;
std::map<Key, Entry> entries;
// The glyphs that the recording which notes what a frame lacks asked for, and their pictures once made.
std::map<Key, Wanted> wanted;
std::map<Key, Made> made;
// Those made while the game rested, for the frames that will draw them, each with the last walk over what is to come
// that asked for it, or, made meanwhile, the makers that asked for it, one bit each.
struct Ahead {
  Made picture;
  int64_t walk = 0;
  uint32_t heldBy = 0;
};
std::map<Key, Ahead> ahead;
int64_t walkNow = 0;
int64_t rasterised = 0;
const ResetHook kReset = ResetHook::For(entries, wanted, made, ahead, walkNow);

// Enough for a few lines of words in any script; and beside them, room of its own for a window's words made meanwhile,
// for each maker.
constexpr size_t kMostAhead = 400, kMostMeanwhile = 160;
// The walk of those made meanwhile, which no walk over what is to come is.
constexpr int64_t kMeanwhile = -1;

uint32_t MakerBit(int maker) { return uint32_t{1} << std::clamp(maker, 0, GlyphsAhead::kMakers - 1); }

// Those made meanwhile, or those of the makers of that mask.
size_t KeptMeanwhile(uint32_t makers = ~uint32_t{0}) {
  return static_cast<size_t>(std::ranges::count_if(
      ahead, [makers](const auto& kept) { return kept.second.walk == kMeanwhile && (kept.second.heldBy & makers); }));
}

// The step of size at which a glyph asked for at that many pixels to an em is drawn.
int StepOf(float pixelsPerEm) {
  const float asked = std::clamp(pixelsPerEm * kOversampling, kSmallestEm, kLargestEm);
  return CeilToInt(std::log2(asked) * kStepsPerDoubling);
}
float EmOf(int step) { return std::exp2(step / kStepsPerDoubling); }
Key KeyOf(const ShapedGlyph& glyph, int step, float swell) {
  return {glyph.face, glyph.id, step, RoundToInt(swell * kSwellSteps)};
}

class Pen {
 public:
  Pen(Bitmap& bitmap, FontFace* face, float em) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.Bytes(), CAIRO_FORMAT_ARGB32, bitmap.width,
                                                                   bitmap.height, bitmap.Stride());
    cairo_ = cairo_create(surface);
    cairo_surface_destroy(surface);
    cairo_set_font_face(cairo_, reinterpret_cast<cairo_font_face_t*>(face));
    cairo_set_font_size(cairo_, em);
    cairo_set_source_rgb(cairo_, 1, 1, 1);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
  }
  Pen(const Pen&) = delete;
  ~Pen() { cairo_destroy(cairo_); }

  cairo_scaled_font_t* Font() const { return cairo_get_scaled_font(cairo_); }

  // In pixels from the origin, with y running down.
  Rect Measure(uint32_t id) const {
    const cairo_glyph_t glyph{id, 0, 0};
    cairo_text_extents_t ink;
    cairo_glyph_extents(cairo_, &glyph, 1, &ink);
    return {{ink.x_bearing, ink.y_bearing}, {ink.x_bearing + ink.width, ink.y_bearing + ink.height}};
  }

  void Draw(const ShapedGlyph& shaped, Vec2 origin, float swell) const {
    const cairo_glyph_t glyph{shaped.id, origin.x, origin.y};
    if (shaped.isPicture) return cairo_show_glyphs(cairo_, &glyph, 1);
    cairo_glyph_path(cairo_, &glyph, 1);
    cairo_fill_preserve(cairo_);
    cairo_set_line_width(cairo_, 2 * swell);
    cairo_stroke(cairo_);
  }

 private:
  cairo_t* cairo_;
};

// Touches nothing but cairo and its own picture, so that it can run on a worker.
Made Rasterise(const ShapedGlyph& glyph, float em, float swell) {
  std::atomic_ref(rasterised).fetch_add(1, std::memory_order_relaxed);
  Bitmap scratch(1, 1);
  const Rect ink = Pen(scratch, glyph.face, em).Measure(glyph.id);
  if (ink.Width() <= 0 || ink.Height() <= 0) return {.isBlank = true};

  const float margin = swell * em + 1;
  Made picture{.pixels = {glm::floor(ink.min - margin), glm::ceil(ink.max + margin)}};
  picture.bitmap = Bitmap(RoundToInt(picture.pixels.Width()), RoundToInt(picture.pixels.Height()));
  Pen(picture.bitmap, glyph.face, em).Draw(glyph, -picture.pixels.min, swell * em);
  return picture;
}

Entry Keep(Made picture, float em) {
  if (picture.isBlank) return {.isBlank = true};
  const Rect& pixels = picture.pixels;
  return {{TextureAtlas::Add(std::move(picture.bitmap)),
           {Vec2(pixels.min.x, -pixels.max.y) / em, Vec2(pixels.max.x, -pixels.min.y) / em}}};
}

// Makes the glyphs' pictures together on the workers, into `into`.
void MakeTogether(const std::vector<std::pair<Key, Wanted>>& list, std::map<Key, Made>& into) {
  // Workers drawing the same face at the same size share one cairo scaled font. Were the last of them to let it go
  // while another still drew with it, cairo would destroy a font in use: each is held here until all are made.
  std::map<std::pair<FontFace*, float>, cairo_scaled_font_t*> fonts;
  Bitmap scratch(1, 1);
  for (const auto& [key, glyph] : list) {
    auto& font = fonts[{glyph.glyph.face, glyph.em}];
    if (!font) font = cairo_scaled_font_reference(Pen(scratch, glyph.glyph.face, glyph.em).Font());
  }
  std::vector<Made> pictures(list.size());
  WorkerPool::ForEach(list.size(), [&](size_t i) {
    const Wanted& glyph = list[i].second;
    pictures[i] = Rasterise(glyph.glyph, glyph.em, glyph.swell);
  });
  for (const auto& [key, font] : fonts) cairo_scaled_font_destroy(font);
  for (size_t i = 0; i < list.size(); ++i) into[list[i].first] = std::move(pictures[i]);
}

// A window's first frame asks for hundreds of glyphs, which the workers make together before the second recording
// takes them into the atlas, in the order it asks for them.
void MakeWanted() {
  if (wanted.empty()) return;
  const std::vector<std::pair<Key, Wanted>> list(std::make_move_iterator(wanted.begin()),
                                                 std::make_move_iterator(wanted.end()));
  wanted.clear();
  MakeTogether(list, made);
}

// A picture that the frame lacks, made in it or ahead of it.
std::optional<Made> Take(const Key& key) {
  if (const auto picture = made.find(key); picture != made.end()) {
    Made taken = std::move(picture->second);
    made.erase(picture);
    return taken;
  }
  if (const auto picture = ahead.find(key); picture != ahead.end()) {
    Made taken = std::move(picture->second.picture);
    ahead.erase(picture);
    return taken;
  }
  return std::nullopt;
}

// Makes room among those kept ahead by letting go of one that only an earlier walk asked for. False where every one
// kept is the present walk's.
bool MakeRoomAhead() {
  const auto earlier = std::ranges::find_if(
      ahead, [](const auto& kept) { return kept.second.walk != walkNow && kept.second.walk != kMeanwhile; });
  if (earlier == ahead.end()) return false;
  ahead.erase(earlier);
  return true;
}

}  // namespace

const GlyphPicture& PictureOf(const ShapedGlyph& glyph, float pixelsPerEm, float swell) {
  const int step = StepOf(pixelsPerEm);
  const float em = EmOf(step);
  const Key key = KeyOf(glyph, step, swell);
  Entry& entry = entries[key];
  if (!entry.isBlank && !entry.picture.region) {
    // A glyph joins the atlas in its turn among the pictures, when the frame is recorded for drawing.
    if (Sprite::IsNoting()) {
      Sprite::NoteMissingElsewhere();
      if (!made.contains(key) && !ahead.contains(key)) wanted.try_emplace(key, Wanted{glyph, em, swell});
      static const GlyphPicture kNone;
      return kNone;
    }
    MakeWanted();
    std::optional<Made> picture = Take(key);
    entry = Keep(picture ? std::move(*picture) : Rasterise(glyph, em, swell), em);
  }
  return entry.picture;
}

int MakeGlyphsAhead(const std::vector<GlyphDrawn>& glyphs, int most, GlyphsAhead kind) {
  const bool forTheWalk = kind.forTheWalk;
  const int64_t walk = forTheWalk ? walkNow : kMeanwhile;
  const uint32_t maker = forTheWalk ? 0 : MakerBit(kind.heldBy);
  const size_t keptBefore = forTheWalk ? ahead.size() - KeptMeanwhile() : KeptMeanwhile(maker);
  const size_t room = forTheWalk ? kMostAhead : kMostMeanwhile;
  std::map<Key, Wanted> list;
  bool full = false;
  for (const GlyphDrawn& drawn : glyphs) {
    if (!drawn.glyph.face) continue;
    const int step = StepOf(drawn.pixelsPerEm);
    const Key key = KeyOf(drawn.glyph, step, drawn.swell);
    const auto entry = entries.find(key);
    if (entry != entries.end() && (entry->second.isBlank || entry->second.picture.region)) continue;
    // One kept already is the present walk's now, and so kept before those that only earlier walks asked for; one
    // made meanwhile is this maker's too.
    if (const auto kept = ahead.find(key); kept != ahead.end()) {
      if (forTheWalk) kept->second.walk = walkNow;
      if (!forTheWalk && kept->second.walk == kMeanwhile) kept->second.heldBy |= maker;
      continue;
    }
    if (full || std::ssize(list) >= most || list.contains(key)) continue;
    if (keptBefore + list.size() >= room && (!forTheWalk || !MakeRoomAhead())) {
      full = true;
      continue;
    }
    list.try_emplace(key, Wanted{drawn.glyph, EmOf(step), drawn.swell});
  }
  std::map<Key, Made> pictures;
  MakeTogether({list.begin(), list.end()}, pictures);
  for (auto& [key, picture] : pictures) ahead[key] = {std::move(picture), walk, maker};
  return static_cast<int>(list.size());
}

void BeginGlyphsAheadWalk() { ++walkNow; }

void LetGoOfGlyphsAheadOfEarlierWalks() {
  std::erase_if(ahead, [](const auto& kept) { return kept.second.walk != walkNow && kept.second.walk != kMeanwhile; });
}

void LetGoOfGlyphsAheadMeanwhile() {
  std::erase_if(ahead, [](const auto& kept) { return kept.second.walk == kMeanwhile; });
}

void LetGoOfGlyphsAheadMeanwhile(GlyphsAhead maker) {
  const uint32_t bit = MakerBit(maker.heldBy);
  for (auto kept = ahead.begin(); kept != ahead.end();) {
    Ahead& each = kept->second;
    if (each.walk == kMeanwhile) each.heldBy &= ~bit;
    kept = each.walk == kMeanwhile && each.heldBy == 0 ? ahead.erase(kept) : std::next(kept);
  }
}

void DropGlyphsAhead() { ahead.clear(); }

int GlyphsKeptAhead() { return static_cast<int>(ahead.size()); }

int64_t GlyphsRasterised() { return std::atomic_ref(rasterised).load(std::memory_order_relaxed); }
