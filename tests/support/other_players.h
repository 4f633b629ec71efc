// Other players of the same game server, each with a session of their own, beside the game a test plays: a teammate, a
// rival on a board. The game's own session is left as it was.
#pragma once

#include <deque>
#include <string>

#include "server/social_manager.h"

class OtherPlayers {
 public:
  // Signs in with that login, as a device of its own would, and ends once the player is in.
  Task<SocialManager*> SignIn(std::string login);

 private:
  std::deque<SocialManager> players;
};
