#include "drive/start_at.h"

#include "drive/driven_game.h"

void StartAt(DrivenGame& game, int level) {
  NOT_BUILT();
  throw DriveError("saves cannot be made up yet");
}
