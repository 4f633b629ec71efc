// The team bingo board with its chips, bets and calls.
#pragma once

#include "ui/hub/ui_popup.h"

namespace F {
enum class OperationType;
}

class BingoWindow : public UIPopup {
 public:
  // Fills the board with the team's current card.
  Task<> SetUp() {
    NOT_BUILT();
    co_return;
  }
  void OnHideUi(bool hide) { NOT_BUILT(); }
  void OnCurrencyChanged(F::OperationType operationType) { NOT_BUILT(); }
  void Close() { NOT_BUILT(); }
};
