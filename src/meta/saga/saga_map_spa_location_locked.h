// Shows a locked spa and the keys that it needs.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class SagaMapSpaLocationLocked : public UIPopup {
 public:
  struct ViewData {
    int SpaId = 0;
    int TotalKeys = 0;
    int NeededKeys = 0;
    std::vector<CurrencyDisplayData> Currencies;
  };

  Task<> SetUp(ViewData viewData) {
    NOT_BUILT();
    return {};
  }
};
