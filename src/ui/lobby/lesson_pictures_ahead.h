// Makes the pictures of her speech box and of the hint to tap while the lobby, or a window over it, rests, at each step
// of scale that this screen may draw them at, so that the first frame of a lesson's line takes them into the atlas
// rather than make them: the soft shadow of her box alone cost that frame 1.5 to 6 ms of the wall clock, and reading
// the box's clear margins a raster more. A few pictures a frame of rest, rasterised together on the workers, and all
// again for a screen of another size.
// Beside them it keeps a copy of her box in reserve, and lays out the lessons' lines in the language in use, soonest
// first, and makes their glyphs' pictures, a few a frame, so that a line's first frame finds its box copied, the
// layouts of her words made and her words' glyphs drawn. One piece of work a frame of rest.
#pragma once

#include "engine/core/task.h"

class LessonPicturesAhead {
 public:
  // Runs until the token ends.
  static Task<> MakeWhileResting(CancellationToken token);
  // Whether the lobby, or its window, rested in the last frame for the line that may be told next, which is still to
  // make: the lines of the lesson under way and of those due in front of the player, whose words are to come before
  // the windows that the lobby brings after them are filled in (see WindowTemplatesAhead), as the line comes first.
  static bool HerNextLineWaits();
};
