// A player that reads the scene to decide, and acts only by taps and drags, at a human pace.
#pragma once

class DrivenGame;

// Plays, claims, upgrades and closes popups until that level is next. Throws DriveError when it cannot get on.
void PlayTo(DrivenGame& game, int level);
// Plays on wherever the game is for that many seconds of game time, which is how to catch a busy moment on a picture.
void PlayFor(DrivenGame& game, float seconds);
