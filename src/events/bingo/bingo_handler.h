// Opens the team bingo board.
#pragma once

#include "engine/core/task.h"

class BingoHandler {
 public:
  Task<> OpenBingoPopup() {
    NOT_BUILT();
    return {};
  }
  void OnBingoCall(int64_t chipsCalled) { NOT_BUILT(); }
};
