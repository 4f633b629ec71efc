// Rasterises glyphs into the shared atlas as they are first drawn, in white, at a few steps of size.
#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/glyphs_ahead.h"
#include "engine/ui/text_shaper.h"

struct GlyphPicture {
  TextureRegion region;  // Empty for a glyph that leaves no mark.
  Rect box{};            // In ems, from the glyph's origin.
};

// `swell` thickens it by that many ems all round, for outlines and for bold text.
const GlyphPicture& PictureOf(const ShapedGlyph& glyph, float pixelsPerEm, float swell);

// A glyph as a label draws it.
struct GlyphDrawn {
  ShapedGlyph glyph;
  float pixelsPerEm = 0, swell = 0;
};
// Makes, while the game rests, at most `most` of the pictures that drawing those glyphs would make, all at once on the
// workers, and keeps them off the atlas until the frame that first asks for one takes that very raster into the atlas
// in its turn, as it would have made it. Those drawn already or made ahead are passed over, and no more than a few
// hundred are kept: then one that only an earlier walk asked for gives way to it, and where none did it is not made.
// How many it made: none once there is nothing left to make, or no room.
int MakeGlyphsAhead(const std::vector<GlyphDrawn>& glyphs, int most, GlyphsAhead kind = GlyphsAhead::ForTheWalk);
// Begins a walk over what is to come, soonest first: the pictures that it asks for, made now or kept from before, are
// kept before those that only earlier walks asked for.
void BeginGlyphsAheadWalk();
// Lets go of the pictures made ahead that the present walk, at its end, never asked for: those of what has come and
// gone, or will no longer come.
void LetGoOfGlyphsAheadOfEarlierWalks();
// Lets go of those made meanwhile that no frame has taken, as what they were made for is no longer to come.
void LetGoOfGlyphsAheadMeanwhile();
// The same for what that maker made meanwhile: those that another made too stay for it.
void LetGoOfGlyphsAheadMeanwhile(GlyphsAhead maker);
// Lets go of the pictures made ahead that no frame has taken, as the language or the screen's scale changes.
void DropGlyphsAhead();
// How many pictures made ahead are kept for the frames that have yet to draw them.
int GlyphsKeptAhead();
// How many glyph pictures have been rasterised since the process began: what the frames that draw new text pay.
int64_t GlyphsRasterised();
