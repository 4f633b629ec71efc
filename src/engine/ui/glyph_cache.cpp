#include "engine/ui/glyph_cache.h"

#include <cairo.h>

#include "engine/core/frame.h"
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

std::map<std::tuple<FontFace*, uint32_t, int, int>, Entry> entries;
const ResetHook kReset([] { entries.clear(); });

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

Entry Rasterise(const ShapedGlyph& glyph, float em, float swell) {
  Bitmap scratch(1, 1);
  const Rect ink = Pen(scratch, glyph.face, em).Measure(glyph.id);
  if (ink.Width() <= 0 || ink.Height() <= 0) return {.isBlank = true};

  const float margin = swell * em + 1;
  const Rect pixels{glm::floor(ink.min - margin), glm::ceil(ink.max + margin)};
  Bitmap bitmap(RoundToInt(pixels.Width()), RoundToInt(pixels.Height()));
  Pen(bitmap, glyph.face, em).Draw(glyph, -pixels.min, swell * em);
  return {
      {TextureAtlas::Add(bitmap), {Vec2(pixels.min.x, -pixels.max.y) / em, Vec2(pixels.max.x, -pixels.min.y) / em}}};
}

}  // namespace

const GlyphPicture& PictureOf(const ShapedGlyph& glyph, float pixelsPerEm, float swell) {
  const float wanted = std::clamp(pixelsPerEm * kOversampling, kSmallestEm, kLargestEm);
  const int step = CeilToInt(std::log2(wanted) * kStepsPerDoubling);
  Entry& entry = entries[{glyph.face, glyph.id, step, RoundToInt(swell * kSwellSteps)}];
  if (!entry.isBlank && !entry.picture.region) {
    // A glyph joins the atlas in its turn among the pictures, when the frame is recorded for drawing.
    if (Sprite::IsNoting()) {
      Sprite::NoteMissingElsewhere();
      static const GlyphPicture kNone;
      return kNone;
    }
    entry = Rasterise(glyph, std::exp2(step / kStepsPerDoubling), swell);
  }
  return entry.picture;
}
