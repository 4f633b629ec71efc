/*
 * Measures what a window's opening makes as the difference between two readings of running totals,
 * with helpers that first bring the lobby to rest or fill its windows in one go.
 */
#include "support/windows_made_ahead.h"

#include "engine/graphics/screen.h"
#include "engine/graphics/sprite.h"
#include "engine/host/screenshot.h"
#include "engine/ui/glyph_cache.h"
#include "engine/ui/text_shaper.h"
#include "framework/copy/copy_manager.h"
#include "framework/zoq.h"
#include "meta/saga/saga_map_window.h"
#include "ui/lobby/window_templates_ahead.h"

FramesMade FramesMade::SoFar() { return {TextLayoutsBuilt(), GlyphsRasterised(), Sprite::PicturesRasterised()}; }

int FillWindowsAheadNow() {
  // Bounds the loop should the filling not end; a return of 400 may mean that work remains.
  constexpr int kMostPieces = 400;
  int pieces = 0;
  while (pieces < kMostPieces && WindowTemplatesAhead::FillWindowsAhead()) ++pieces;
  return pieces;
}

Connection MapClaimAheadTest::DrawEveryEighthFrame() {
  return game.afterFrame.Add([this] {
    // The count carries over between connections: frames 8, 16 and 24 are drawn.
    if (++framesDrawnAtRest_ % 8 == 0) DrawOffscreen();
  });
}

void MapClaimAheadTest::RestInTheLook(LangSupport language, Vec2 screen) {
  Zoq::Copy()->ChangeLanguage(language);
  Screen::Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
  Play("wait 2");
  DrawOffscreen();
}

FramesMade MapClaimAheadTest::MadeAsItOpens(const std::function<void()>& open, int frames) {
  G::sagaMapWindow->Owner()->SetActive(false);
  // Read before open(), so what that call makes itself counts along with its frames.
  const FramesMade before = FramesMade::SoFar();
  open();
  for (int frame = 0; frame < frames; ++frame) {
    game.Step();
    DrawOffscreen();
  }
  G::sagaMapWindow->Owner()->SetActive(true);
  return FramesMade::SoFar() - before;
}
