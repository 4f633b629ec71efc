// The fixture of the event spa's tests: a player far enough for the event, in the week that the local schedule runs a
// theme of it, and a look at each window when SPA_TEST_PICTURES names a folder.
#pragma once

#include "support/game_test.h"

struct TimeLimitedSpaData;

class TimeLimitedSpaTest : public GameTest {
 protected:
  static constexpr int kUnlockedLevel = 85;

  void StartAt(int level);
  // As if the event's announcement had surfaced once, so that the lobby shows its badge, and through the badge in;
  // the map's first-time lessons had, unless asked for.
  void EnterEvent(bool withLessons = false);
  // Wins the event's current level from its pre-level window, and continues to the next window.
  void WinCurrentLevel();
  // From the map, wins the first five levels and goes back to the map, where the first chest waits.
  void WinTheFirstBlock();
  // A won level has the week's sales open by themselves in the event's lobby too.
  void CloseWeeklySales();
  static TimeLimitedSpaData& Saved();
  static int64_t Gems();
  void Picture(const std::string& name);
  // The picture at the widest and at the squarest screen, each named with its size.
  void Sized(const std::string& name);
};
