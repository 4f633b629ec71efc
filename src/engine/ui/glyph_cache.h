// Rasterises glyphs into the shared atlas as they are first drawn, in white, at a few steps of size.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/text_shaper.h"

struct GlyphPicture {
  TextureRegion region;  // Empty for a glyph that leaves no mark.
  Rect box{};            // In ems, from the glyph's origin.
};

// `swell` thickens it by that many ems all round, for outlines and for bold text.
const GlyphPicture& PictureOf(const ShapedGlyph& glyph, float pixelsPerEm, float swell);
// The glyph as that face draws it, in white on nothing, at the step of size that PictureOf takes for those pixels: what
// a thread that rasterises with that face hands the atlas.
Bitmap GlyphBitmap(const ShapedGlyph& glyph, FontFace* face, float pixelsPerEm, float swell);
