#include "drive/bot.h"

#include "drive/driven_game.h"

void PlayTo(DrivenGame& game, int level) {
  NOT_BUILT();
  throw DriveError("there is no bot yet");
}
