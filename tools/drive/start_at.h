// Writes the save of a player who has won every level before the given one, bought the upgrades that it asks for and
// seen every tutorial and every popup that the lobby brings by itself, in place of any save that the data folder held,
// and boots the game on it.
#pragma once

class DrivenGame;

// What a made-up save may leave undone, as a player has left it at that level.
struct MadeUpSave {
  // The chest that the last level's keys filled still to claim, with the spa and the map that it opens: the lessons
  // of a full chest are told before its claim. Throws DriveError where the last level filled none.
  bool chestToClaim = false;
};

void StartAt(DrivenGame& game, int level, MadeUpSave save = {});
