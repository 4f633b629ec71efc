#include "support/windows_made_ahead.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/text_shaper.h"
#include "ui/lobby/window_templates_ahead.h"

FramesMade FramesMade::SoFar() { return {TextLayoutsBuilt(), GlyphsRasterised(), Sprite::PicturesRasterised()}; }

int FillWindowsAheadNow() {
  constexpr int kMostPieces = 400;
  int pieces = 0;
  while (pieces < kMostPieces && WindowTemplatesAhead::FillWindowsAhead()) ++pieces;
  return pieces;
}
