// Writes the save of a player who has won every level before the given one, bought the upgrades that it asks for and
// seen every tutorial and every popup that the lobby brings by itself, in place of any save that the data folder held,
// and boots the game on it.
#pragma once

class DrivenGame;

void StartAt(DrivenGame& game, int level);
