// How pressing the glyphs made ahead of the frames that draw them are (see MakeGlyphsAhead in glyph_cache.h).
#pragma once

// For the walk over what is to come, soonest first, or meanwhile, for a window to come beside the walk's lines: those
// have room of their own, so that they take none from the lines nor the lines from them, and are kept until they are
// drawn or let go (LetGoOfGlyphsAheadMeanwhile).
enum class GlyphsAhead { ForTheWalk, Meanwhile };
