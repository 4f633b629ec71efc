// A player that reads the scene to decide, and acts only by taps and drags, at a human pace.
#pragma once

class DrivenGame;

// Plays, claims, upgrades and closes popups until that level is next. Throws DriveError when it cannot get on.
void PlayTo(DrivenGame& game, int level);
