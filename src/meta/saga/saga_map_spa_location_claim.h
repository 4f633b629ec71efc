// Hands a newly unlocked spa and its rewards to the player.
#pragma once

#include "commerce/currency/currency_display_data.h"
#include "ui/hub/ui_popup.h"

class SagaMapSpaLocationClaim : public UIPopup {
 public:
  struct ViewData {
    int SpaId = 0;
    std::vector<CurrencyDisplayData> Currencies;
  };

  Task<> SetUp(ViewData viewData) {
    NOT_BUILT();
    return {};
  }
};
