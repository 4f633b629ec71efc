// How pressing the glyphs made ahead of the frames that draw them are (see MakeGlyphsAhead in glyph_cache.h).
#pragma once

// For the walk over what is to come, soonest first, or meanwhile, for a window to come beside the walk's lines: those
// have room of their own, so that they take none from the lines nor the lines from them, and are kept until they are
// drawn or let go (LetGoOfGlyphsAheadMeanwhile). Those made meanwhile are held by what made them, one of a few makers,
// each with room of its own, that each let go of their own as what they made them for is no longer to come: a glyph
// that two of them made stays for the other.
struct GlyphsAhead {
  bool forTheWalk = false;
  int heldBy = 0;  // the maker, of those made meanwhile, below kMakers

  static constexpr int kMakers = 32;
  static const GlyphsAhead ForTheWalk, Meanwhile;
  static constexpr GlyphsAhead MeanwhileFor(int maker) { return {.heldBy = maker}; }
  bool operator==(const GlyphsAhead&) const = default;
};
inline constexpr GlyphsAhead GlyphsAhead::ForTheWalk{.forTheWalk = true};
inline constexpr GlyphsAhead GlyphsAhead::Meanwhile{};
