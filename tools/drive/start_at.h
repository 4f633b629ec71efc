// Writes the save of a player who has won every level before the given one, bought the upgrades that it asks for and
// seen every tutorial and every popup that the lobby brings by itself, in place of any save that the data folder held,
// and boots the game on it; and where asked, as a player's road holds it there, with the coins and gems that the levels
// and the claims on the way paid, less the upgrades that she bought with them, and the stars, and the home that they
// opened and furnished.
#pragma once

class DrivenGame;

// What a made-up save may leave undone, as a player has left it at that level, and what else it holds of her road.
struct MadeUpSave {
  // The chest that the last level's keys filled still to claim, with the spa and the map that it opens: the lessons
  // of a full chest are told before its claim. Throws DriveError where the last level filled none.
  bool chestToClaim = false;
  // What a player's road holds there beside the levels won: the coins and gems that their goals and rewards, their
  // gift boxes and the chests and spas claimed on the way paid at the least, less the upgrades that she bought at each
  // level's window as far as her coins went; the stars that the levels paid, the replay's too; and the home that the
  // stars opened as they reached its price, furnished at each visit where a full chest waits, a mandatory slot that
  // the stars pay for at a time with the cheapest piece, each room finished paying its reward, and marked for the
  // pieces that the levels won since unlocked; the customers that each level brought, each kind met once, and the
  // collection book's missions; the first cash race run on the levels' takings, its tiers claimed; the spa pass's
  // points from the levels won, its tiers reached and the rewards claimed that its window showed waiting as it opened;
  // and, on a clock of a level's time for each level won, the endless lives that the claims gave still running.
  // Without, no coins, no stars and a home never opened, as the tests of the rest of the game begin from. The home's
  // two below hold them too.
  bool asOnTheRoad = false;
  // A player who has played this far has watched an advert from the level at which they start and been offered their
  // removal: the lobby then tells that adverts are on and sells "No ads" beside the map. The road's holds it too.
  bool advertsWatched = false;
  // With them, the level that the replay's lesson points at replayed already, as a player has who replayed it of her
  // own before the lobby that tells that lesson, which then skips it.
  bool replayed = false;
  // The home still shut, with the stars that open it: its lesson of the unlock is told as they reach its price, which
  // a player of more stars than the levels paid, from the events that pay them, reaches at a lower level.
  bool homeToOpen = false;
  // The home's room that the stars have just finished still to enter, with the next room in it untouched: the lesson
  // of the new room is told as the room is finished. Throws DriveError where the stars finish none.
  bool roomToEnter = false;
};

void StartAt(DrivenGame& game, int level, MadeUpSave save = {});
