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
