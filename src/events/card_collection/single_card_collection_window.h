// One card collection and its cards.
#pragma once

#include "ui/hub/ui_popup.h"

struct CurrencyOperation;

class SingleCardCollectionWindow : public UIPopup {
 public:
  void OnCurrencyChanged(const CurrencyOperation& operation) { NOT_BUILT(); }
};
