// A lobby badge that competes for the slots of the badge columns.
#pragma once

#include "engine/scene/component.h"
#include "ui/lobby/lobby_state.h"

class HUDView : public Component {
 public:
  // One entry a slot: 0 keeps the badge out of it, and otherwise the smallest wins.
  std::vector<int> priorities;
  FIELDS(priorities)

  virtual bool CheckAllowShow(LobbyState lobbyState) { return true; }
};
