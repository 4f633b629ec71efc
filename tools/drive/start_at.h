// Writes the save of a player who has won every level before the given one, and boots the game on it.
#pragma once

class DrivenGame;

void StartAt(DrivenGame& game, int level);
