// What the player is told about their save: how it was read at start-up when it was damaged, or that progress cannot be
// saved until the device has room again. Each is told in the game's own notice: how the save was read once, as soon as
// the game starts; a full disk as soon as the lobby or a level shows, whichever write failed first, a claim's, a
// purchase's or the autosave's, and again at each return to the lobby for as long as the writes fail, so that a player
// who missed it, or plays on, is not left believing that their progress is kept.
#pragma once

#include <optional>

class SaveNotices {
 public:
  // How a save that was not found whole was read at start-up.
  enum class Reading {
    Restored,         // Every part that could not be read came back from a copy of the same save.
    RestoredEarlier,  // An earlier save stands whole in its place; what was done since is lost.
    PartKept,         // Part of it could not be read, and what could be read stands.
    ProgressKept,     // Part of it could not be read: the progress that could be read stands, and the balances and
                      // what claims paid into start anew, so that no claim is paid twice.
    Lost,             // Nothing of it could be read, and the game starts anew.
  };
  static void Read(Reading reading);
  // What the player was yet to be told of how the save was read, which is then not told.
  static std::optional<Reading> TakeReadingDue();
  // Follows the device's store from now on.
  static void Watch();
  // After each write. The first failure of a stretch is told at once; saving that works again is only logged.
  static void Written(bool written);
  // The lobby has come back: while the writes fail, the full disk is told again.
  static void ReturnedToLobby();
  // Tells what is due, once the interface is up.
  static void ShowDue();
  // How the save was read is told at once as the game starts, before the first level, which a new player and one whose
  // progress was lost go straight into.
  static void ShowReading();
};
