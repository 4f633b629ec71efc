// The fixture for tests that start the player on a save and walk the game as a player would: every window that the
// lobby opens, opened and left again, and levels played from the lobby, so that a save that strands the player fails.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>

#include "support/game_test.h"

struct UserData;

class LobbyTourTest : public GameTest {
 protected:
  // Whether the saga's lobby stands with nothing over it: a tap on Play reaches Play.
  static bool InTheLobby();
  // Leaves whatever stands over the lobby by what closes it, as a player would; fails when nothing does.
  void BackToTheLobby(std::string_view from);
  // Every window that the lobby opens, opened and closed again.
  void OpenEveryWindow();
  // A player who has won every level before `level` with `damage` written into the save, which a new start reads:
  // what the player `finds` there, then the lobby's windows, the next two levels played from the lobby, and the
  // windows again.
  void PlayOnFrom(int level, const std::function<void(UserData&)>& damage, const std::function<void()>& finds = {});
  // The start of that tour, up to the lobby of the new start on the damaged save.
  void StartOn(int level, const std::function<void(UserData&)>& damage);

  // The buttons whose window or screen came over the lobby.
  std::set<std::string> opened;
};
