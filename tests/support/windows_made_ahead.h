// What the tests of the windows that the lobby fills in ahead count: what the frames of a window's opening made for
// themselves, and the lobby's rest done all at once.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/core/math.h"
#include "engine/core/signal.h"
#include "framework/lang_support.h"
#include "support/game_test.h"

// What frames made: texts laid out, glyphs and pictures rasterised.
struct FramesMade {
  int64_t layouts = 0, glyphs = 0, pictures = 0;

  static FramesMade SoFar();
  FramesMade operator-(const FramesMade& before) const {
    return {layouts - before.layouts, glyphs - before.glyphs, pictures - before.pictures};
  }
  std::string Said() const { return fmt::format("{} layouts, {} glyphs, {} pictures", layouts, glyphs, pictures); }
};

// Two openings of a window, one on what was filled ahead and one on another fill or none, held to show and tell the
// same: what they showed, what the open window told and what its claim paid, each as it says it.
template <class Shown, class Told>
void ExpectOpenedTheSame(const std::tuple<Shown, Told, Told>& ahead, const std::tuple<Shown, Told, Told>& other) {
  EXPECT_THAT(std::get<0>(ahead), testing::ContainerEq(std::get<0>(other)));
  EXPECT_EQ(std::get<1>(ahead).Said(), std::get<1>(other).Said()) << "what the open window tells";
  EXPECT_EQ(std::get<2>(ahead).Said(), std::get<2>(other).Said()) << "what its claim paid";
}

// What the lobby's rest would do, all at once: the windows that come copied, then filled in and made ahead piece by
// piece. The pieces done.
int FillWindowsAheadNow();

// The tests of a map claim's window that the lobby fills in ahead: the lobby's rest drawn as a player's game draws it,
// and what the claim's opening makes, frame by frame.
class MapClaimAheadTest : public GameTest {
 protected:
  // The lobby's frames drawn from now on as a player's game draws them while it rests, every eighth here.
  Connection DrawEveryEighthFrame();
  // The lobby rests in that language on that screen, with what it shows drawn.
  void RestInTheLook(LangSupport language, Vec2 screen);
  // What the claim that `open` opens makes in so many frames, each drawn. The map behind is not the window's: its
  // pins' numbers are left out of the count.
  FramesMade MadeAsItOpens(const std::function<void()>& open, int frames);

 private:
  int framesDrawnAtRest_ = 0;
};
