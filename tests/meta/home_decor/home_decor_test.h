// The fixture of the home's tests: a player at some level in the lobby, with the stars and the home's state that a
// test sets, and a look at each window when SPA_TEST_PICTURES names a folder.
#pragma once

#include "support/game_test.h"

class HomeDecorTest : public GameTest {
 protected:
  void StartAt(int level);
  static void SetStars(int64_t stars);
  static int64_t Stars();
  // Unlocks the feature and enters the latest room, with the free stars of the first visit paid.
  void EnterLatestRoom();
  // Opens the strip of a slot through its mark, previews the strip's first piece and, unless told not to, confirms it.
  void DecorateSlot(int slot, bool confirm = true, int item = 0);
  void Picture(const std::string& name);
};
