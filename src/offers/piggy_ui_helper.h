// What the piggy bank's windows show.
#pragma once

#include "engine/core/task.h"
#include "offers/piggy_post_game_view.h"

class PiggyUiHelper {
 public:
  std::optional<PiggyPostGameView::Data> PiggyPostGameData() const {
    NOT_BUILT();
    return {};
  }
};
