// What the tests of the windows that the lobby fills in ahead count: what the frames of a window's opening made for
// themselves, and the lobby's rest done all at once.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <string>

// What frames made: texts laid out, glyphs and pictures rasterised.
struct FramesMade {
  int64_t layouts = 0, glyphs = 0, pictures = 0;

  static FramesMade SoFar();
  FramesMade operator-(const FramesMade& before) const {
    return {layouts - before.layouts, glyphs - before.glyphs, pictures - before.pictures};
  }
  std::string Said() const { return fmt::format("{} layouts, {} glyphs, {} pictures", layouts, glyphs, pictures); }
};

// What the lobby's rest would do, all at once: the windows that come copied, then filled in and made ahead piece by
// piece. The pieces done.
int FillWindowsAheadNow();
