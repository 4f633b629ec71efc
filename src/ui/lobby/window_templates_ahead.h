// Builds the templates of the windows that are slowest to build while the lobby rests, one a frame, so that the first
// opening of such a window only copies its template, rather than reading and building it in the very frame that must
// show it. The shop, the book and the result windows each took a frame and more to build, and the level's own windows
// open over a level whose picture already takes half a frame. The window that Play brings, the shop, the book and the
// map's chest claim are then copied from their templates too, hidden, so that their first opening only fills them in;
// the one that Play brings is filled in ahead too, for the level that Play brings, and so is the claim of a spa that
// comes next, copied when it comes, for that spa, and what they draw is made ahead.
// It keeps a page of the sprite atlas in reserve the same way, and a copy of a lesson's dialog box, and first of all
// builds the figures that the lessons' speakers show.
#pragma once

#include "engine/core/task.h"

class WindowTemplatesAhead {
 public:
  // Runs until the token ends; nothing is built while the player or the lobby is at something.
  static Task<> BuildWhileIdle(CancellationToken token);
  // Whether the lobby rests: shown, with no window over it or on its way, no lesson's line showing, no map being
  // dragged or gliding, no scene or bundle loading and none of its own flows running.
  static bool LobbyRests();
  // Whether the lobby waits: as it rests, though its own flows may be under way, as they are from its entry to the
  // tap on Play where a lesson's finger points at Play, waiting on a claim's animation or on the player.
  static bool LobbyWaits();
  // Whether the lobby, or a window open over it, is still: no scene, bundle or window on its way (Play's among them,
  // from its tap), and no map being dragged or gliding, though the lobby's own flows may be waiting for something, as
  // a lesson's steps do.
  static bool LobbyIsStill();
  // Whether the level's result waits for the player's tap: shown, with nothing over it, no lesson's line, nothing
  // growing in and no scene loading. The missions that the level moved are known then, and the lobby that the tap
  // brings back tells them.
  static bool LevelsResultWaits();
  // Whether it built something in this frame, which then has work of its own.
  static bool BuiltThisFrame();
  // One piece of work towards the windows that the lobby brings next standing filled in, hidden, for what they will
  // show (see WindowsAhead): true where it did any.
  static bool FillWindowsAhead();
  // The same for what the lobby brings first as it comes back, from a level or from a stage without a result: the
  // book's announcements of what moved meanwhile.
  static bool FillWhatTheLobbyBringsBack();
};
