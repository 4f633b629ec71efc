// What the player is told about their save: that it could not be read at start-up, or that progress cannot be saved
// until the device has room again. Each is told once, in the game's own notice, as soon as the lobby or a level shows.
#pragma once

class SaveNotices {
 public:
  static void CouldNotRead();
  // After each save. A failure is told once; saving that works again is only logged.
  static void Written(bool written);
  // Tells what is due, once the interface is up.
  static void ShowDue();
};
