// What the player is told about their save: that it could not be read at start-up, or was mended from its copy, or that
// progress cannot be saved until the device has room again. Each is told once, in the game's own notice, as soon as the
// lobby or a level shows; a full disk once for each stretch of failing writes, whichever write failed first: a claim's,
// a purchase's or the autosave's.
#pragma once

class SaveNotices {
 public:
  // Restored when every part that could not be read came back whole from a copy.
  static void CouldNotRead(bool restored);
  // Follows the device's store from now on.
  static void Watch();
  // After each write. A failure is told once; saving that works again is only logged.
  static void Written(bool written);
  // Tells what is due, once the interface is up.
  static void ShowDue();
};
