// The lobby's badge of the piggy bank.
#pragma once

#include "ui/hub/hud_view.h"

class PiggyLobbyBadge : public HUDView {
 public:
  Task<> OnPiggyUpdated() {
    NOT_BUILT();
    return {};
  }
};
